#pragma once

#include "DC.h"
#include "Point.h"
#include "Rect.h"

// One step of the two-step pulley on the axis: a circle with four spokes that turn with the
// cross. The size factor is the step's physical radius in centimetres (2.0 for the small step,
// 4.0 for the big one), so the pixel radius is that radius at W / 125 pixels per centimetre.
//
// No lock inside: Layout writes the geometry; the apparatus's drawing lock serialises the calls.
class CPulley {
public:
    explicit CPulley(double factor) : m_dFactor(factor) {}
    virtual ~CPulley() = default;

    // Only the width of `rect` is used; `center` is the axis, pixels.
    void Layout(CRect rect, CPoint center);
    // Draws the circle, then the spokes k = 0..3 from the centre, for the rotation `angle` (rad),
    // with the surface's current pen.
    void Draw(CDC* dc, double angle);

    double GetFactor() const { return m_dFactor; }
    int GetRadius() const { return m_nRadius; }
    CPoint GetCenter() const { return m_ptCenter; }
    CRect GetCircle() const { return m_rcCircle; }

private:
    double m_dFactor;   // physical radius of the step, cm
    int m_nRadius = 0;  // pixels
    CPoint m_ptCenter;  // the axis, pixels
    CRect m_rcCircle;   // bounding square of the circle, right and bottom exclusive, pixels
};
