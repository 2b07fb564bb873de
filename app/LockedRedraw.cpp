#include "LockedRedraw.h"

#include "Laboratory.h"

CLockedRedraw::CLockedRedraw(CWnd* window, COLORREF eraseColor)
    : m_dc(window),
      m_drawingPen(PS_SOLID, kPenWidth, kDrawingPenColor),
      m_erasePen(PS_SOLID, kPenWidth, eraseColor),
      m_lock(g_hMutex),
      m_pKeptPen(m_dc.SelectObject(&m_erasePen)) {}
