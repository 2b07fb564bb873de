#pragma once

// The drawing surface of a WM_PAINT handler.
//
// Implements: CPaintDC, which first clears the window's client image to the dialog background,
// RGB(235, 235, 235) (the erase pen's colour, so that erasing leaves no trace), and then draws
// on it as CClientDC does.

#include "ClientDC.h"
#include "Pen.h"

constexpr COLORREF kDialogBackground = kErasePenColor;

class CPaintDC : public CClientDC {
public:
    explicit CPaintDC(CWnd* window);
};
