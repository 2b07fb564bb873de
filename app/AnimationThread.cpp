#include "AnimationThread.h"

#include "ClientDC.h"
#include "Laboratory.h"
#include "Pen.h"
#include "TickCount.h"
#include "Wnd.h"

namespace {

constexpr int kFrameMilliseconds = 10;  // model time of one step, and the least real time

// Busy, holding the lock: the frame stays on screen for its wait. The difference is taken in
// 32 bits, so the counter's wrap-around costs nothing.
void WaitFrom(DWORD t0) {
    while (static_cast<DWORD>(GetTickCount() - t0) < static_cast<DWORD>(kFrameMilliseconds)) {
    }
}

}  // namespace

UINT AnimationThreadProc(LPVOID param) {
    CClientDC dc(CWnd::FromHandle(static_cast<HWND>(param)));
    CPen drawingPen(PS_SOLID, kPenWidth, kDrawingPenColor);
    CPen erasePen(PS_SOLID, kPenWidth, kErasePenColor);
    CPen* keptPen = dc.SelectObject(&drawingPen);
    DWORD t0 = GetTickCount();
    while (g_bRunning == 1) {
        const CMutexLock lock(g_hMutex);
        dc.SelectObject(&drawingPen);
        g_device.Draw(&dc);
        WaitFrom(t0);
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
    return 0;
}
