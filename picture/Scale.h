#pragma once

#include "DC.h"
#include "Point.h"
#include "Rect.h"

// The vertical ruler beside the falling cargo: a line from the 0 cm mark down to the bottom of
// the client area with an arrow head, a tick and a label every 10 cm, and the height marker, a
// small rectangle on the ruler with a line 140 pixels long toward the cargo.
//
// Before Layout the scale is in its zero state (everything 0): it draws degenerate figures at the
// origin and no ticks. No lock inside; the apparatus's drawing lock serialises the calls.
class CScale {
public:
    CScale() = default;
    virtual ~CScale() = default;

    // Derives the ruler from the width W and height H of `rect` (never its origin) and puts the
    // marker back at the 0 cm mark.
    void Layout(CRect rect);
    // Draws ruler, arrow head, ticks with labels, marker and marker line with the surface's
    // current pen. Labels are the surface's text, which no pen affects. Allocates nothing.
    void Draw(CDC* dc);
    // Replaces the marker as given, unnormalised; the caller erases and redraws around it.
    void SetMarker(CRect rect) { m_rcMarker = rect; }

    CPoint GetTop() const { return m_ptTop; }
    CPoint GetBottom() const { return m_ptBottom; }
    CRect GetMarker() const { return m_rcMarker; }
    double GetPixPerCm() const { return m_dPixPerCm; }

private:
    void DrawTicks(CDC* dc) const;

    double m_dPixPerCm = 0.0;  // W / 125 in integers, pixels per cm
    CRect m_rcMarker;          // the height marker; its top edge is the height mark, pixels
    CPoint m_ptBottom;         // lower end of the ruler, the arrow's tip, pixels
    CPoint m_ptTop;            // upper end of the ruler, the 0 cm mark, pixels
};
