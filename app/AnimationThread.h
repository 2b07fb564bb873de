#pragma once

// The animation worker of a run.
//
// Threads: runs on a worker thread of its own, started by START with the main dialog's window
// handle; it ends after STOP has cleared g_bRunning. It touches no dialog member: it draws on a
// client surface of its own and steps g_device, both under the drawing lock (Laboratory.h).
// The dialog's window must outlive it: the dialog waits for it before its window goes.

#include "WinThread.h"

// Frames of 10 ms of model time until g_bRunning is no longer 1, then the final picture. A run
// whose next frame would take g_nElapsed past INT_MAX ends there too, and its worker then posts
// the dialog a click of STOP, so that the run ends as if STOP was pressed. `param` is the
// dialog's HWND. Returns 0.
UINT AnimationThreadProc(LPVOID param);
