#pragma once

// Messages posted to a window from any thread.
//
// Implements: PostMessage, which queues the message for the user-interface thread and returns
// at once; there it is sent to the window (CWnd::SendMessage), if the window still exists.
//
// Threads: any thread, while the Qt application exists. The message is delivered once the
// user-interface thread's event loop gets to it, in the order of posting.

#include "MessageMap.h"
#include "Wnd.h"

// FALSE when there is no application to deliver it.
BOOL PostMessage(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
