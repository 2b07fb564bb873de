#pragma once

#include "DC.h"
#include "Point.h"

// One of the four movable weights of the cross: a 40 x 15 pixel rectangle whose centre lies on
// the rod `m_nDistance` pixels from the axis, drawn as its outline turned by an angle (clockwise
// on the screen for a growing angle). Along the rod u = (cos a, sin a), across it
// n = (-sin a, cos a).
//
// No lock inside: Rotate and Draw write the corners and the angle, SetDistance the distance, so
// calls on one weight must not overlap; the apparatus's drawing lock serialises them.
class CRodWeight {
public:
    CRodWeight() = default;
    virtual ~CRodWeight() = default;

    // Stores the axis point, the distance (pixels) and the angle (rad); corners wait for Rotate.
    void Layout(int x, int y, int distance, double angle);
    // Stores `angle` (rad) and recomputes the four corners in the order 4, 3, 2, 1.
    void Rotate(double angle);
    // Rotates to `angle` (rad) and outlines the rectangle with the surface's current pen,
    // from corner 4 through 3, 2 and 1 back to 4.
    void Draw(CDC* dc, double angle);
    // Moves the weight along the rod (pixels); seen at the next Rotate or Draw.
    void SetDistance(int distance) { m_nDistance = distance; }

    CPoint GetAxis() const { return m_ptAxis; }
    int GetWidth() const { return m_nWidth; }
    int GetLength() const { return m_nLength; }
    int GetDistance() const { return m_nDistance; }
    double GetAngle() const { return m_dAngle; }
    CPoint GetCorner1() const { return m_ptCorner1; }
    CPoint GetCorner2() const { return m_ptCorner2; }
    CPoint GetCorner3() const { return m_ptCorner3; }
    CPoint GetCorner4() const { return m_ptCorner4; }

private:
    CPoint m_ptAxis;        // pixels
    int m_nWidth = 40;      // size across the rod, pixels
    int m_nLength = 15;     // size along the rod, pixels
    CPoint m_ptCorner1;     // outer end (farther from the axis), +n side; valid after Rotate
    CPoint m_ptCorner2;     // inner end, +n side
    CPoint m_ptCorner3;     // inner end, -n side
    CPoint m_ptCorner4;     // outer end, -n side
    double m_dAngle = 0.0;  // angle of the last Layout, Rotate or Draw, rad
    int m_nDistance = 0;    // from the axis to the weight's centre along the rod, pixels
};
