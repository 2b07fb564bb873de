#pragma once

// The slider control (track bar), bound to a template's slider by DDX_Control.
//
// Implements: CSliderCtrl with its range and position. What the user does with
// the slider reaches the dialog as WM_HSCROLL (CTrackBar). User-interface thread only.
//
// The program's own changes of the range and the position fire no notification. Before it is
// bound the control has no widget: its setters do nothing and its getters give 0.

#include "Wnd.h"

class CSliderCtrl : public CWnd {
public:
    // The redraw flag is accepted for the classic signature only: the widget always repaints
    // itself after a change.
    void SetRangeMin(int minimum, BOOL redraw = FALSE);
    void SetRangeMax(int maximum, BOOL redraw = FALSE);
    void SetRange(int minimum, int maximum, BOOL redraw = FALSE);
    int GetRangeMin() const;
    int GetRangeMax() const;

    // The thumb's position, kept within the range.
    int GetPos() const;
    void SetPos(int position);
};
