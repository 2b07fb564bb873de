#pragma once

// The drawing surface of a WM_PAINT handler.
//
// Implements: CPaintDC, which first clears the part of the window's client image that was lost
// (its update region; all of it when nothing was lost) to the dialog background,
// RGB(235, 235, 235) (the erase pen's colour, so that erasing leaves no trace), and then draws
// on that part only, as CClientDC does: what lies outside stays as it was, as on the classic
// surface, whose paint is clipped to the update region.

#include "ClientDC.h"
#include "Pen.h"

constexpr COLORREF kDialogBackground = kErasePenColor;

class CPaintDC : public CClientDC {
public:
    explicit CPaintDC(CWnd* window);
};
