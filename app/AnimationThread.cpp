#include "AnimationThread.h"

#include <climits>

#include "ClientDC.h"
#include "Laboratory.h"
#include "Pen.h"
#include "PostMessage.h"
#include "Resource.h"
#include "TickCount.h"
#include "TickWait.h"
#include "Wnd.h"

namespace {

constexpr int kFrameMilliseconds = 10;  // model time of one step, and the least real time

// One more frame would take the run's model time past the int range of g_nElapsed (24.8 days).
bool AtElapsedBound() {
    return g_nElapsed > INT_MAX - kFrameMilliseconds;
}

}  // namespace

UINT AnimationThreadProc(LPVOID param) {
    CClientDC dc(CWnd::FromHandle(static_cast<HWND>(param)));
    CPen drawingPen(PS_SOLID, kPenWidth, kDrawingPenColor);
    CPen erasePen(PS_SOLID, kPenWidth, kErasePenColor);
    CPen* keptPen = dc.SelectObject(&drawingPen);
    DWORD t0 = GetTickCount();
    while (g_bRunning == 1 && !AtElapsedBound()) {
        const CMutexLock lock(g_hMutex);
        dc.SelectObject(&drawingPen);
        g_device.Draw(&dc);
        // Holding the lock, so that the frame stays on screen for its wait: until the tick
        // counter has advanced by a frame from t0. The wait sleeps to that moment instead of
        // reading the counter in a loop: a frame is drawn in a fraction of a millisecond, and a
        // core held for the rest of it would cost every run a whole processor.
        WaitForTickCount(t0, static_cast<DWORD>(kFrameMilliseconds));
        t0 = GetTickCount();
        dc.SelectObject(&erasePen);
        g_device.Draw(&dc);
        g_nElapsed += kFrameMilliseconds;
        g_device.Step(kFrameMilliseconds);
    }
    const CMutexLock lock(g_hMutex);
    dc.SelectObject(&drawingPen);
    g_device.Draw(&dc);
    dc.SelectObject(keptPen);
    // A run at the bound ends as if STOP was pressed: the dialog's STOP shows its time and tells
    // the journal.
    if (g_bRunning == 1) {
        PostMessage(static_cast<HWND>(param), WM_COMMAND, MAKEWPARAM(IDC_STOP, BN_CLICKED));
    }
    return 0;
}
