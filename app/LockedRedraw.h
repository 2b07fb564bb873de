#pragma once

// One erase, change and redraw of a picture on the main dialog by a control-panel handler.
//
// The constructor makes a client surface on the window and the drawing pen and the erase pen,
// takes the drawing lock and selects the erase pen, keeping the pen it replaces: the caller then
// draws the picture to erase it and changes the model. SelectDrawingPen prepares the redraw,
// RestorePen puts the kept pen back. The destructor releases the lock first, then frees the pens
// and the surface. User-interface thread; the window must outlive the object.

#include "ClientDC.h"
#include "Mutex.h"
#include "Pen.h"

class CWnd;

class CLockedRedraw {
public:
    // `eraseColor` is the erase pen's: kErasePenColor or kPaleErasePenColor.
    CLockedRedraw(CWnd* window, COLORREF eraseColor);
    CLockedRedraw(const CLockedRedraw&) = delete;
    CLockedRedraw& operator=(const CLockedRedraw&) = delete;

    CDC* Dc() { return &m_dc; }
    void SelectDrawingPen() { m_dc.SelectObject(&m_drawingPen); }
    void RestorePen() { m_dc.SelectObject(m_pKeptPen); }

private:
    CClientDC m_dc;
    CPen m_drawingPen;
    CPen m_erasePen;
    CMutexLock m_lock;  // declared last: released before the pens and the surface go
    CPen* m_pKeptPen;   // the surface's pen before the erase pen
};
