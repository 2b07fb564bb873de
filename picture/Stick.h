#pragma once

#include "DC.h"
#include "Point.h"
#include "Rect.h"

// One rod of the cross: a long thin rectangle centred on the axis, drawn as its outline turned by
// an angle. With y growing downwards a growing angle turns it clockwise on the screen. Along the
// rod u = (cos a, sin a), across it n = (-sin a, cos a).
//
// No lock inside: Rotate and Draw write the corners and the angle, so calls on one stick must not
// overlap; the apparatus's drawing lock serialises them.
class CStick {
public:
    // Sets no geometry: every user lays the stick out before it draws it or asks its length.
    CStick() = default;
    CStick(const CStick&) = default;
    CStick& operator=(const CStick&) = default;
    virtual ~CStick() = default;

    // Only the width of `rect` is used: length trunc(width / 2.5), thickness width / 200.
    void Layout(CRect rect, CPoint center, double angle);
    // Stores `angle` (rad) and recomputes the four corners in the order 4, 3, 2, 1.
    void Rotate(double angle);
    // Rotates to `angle` (rad) and outlines the rectangle with the surface's current pen,
    // from corner 4 through 3, 2 and 1 back to 4.
    void Draw(CDC* dc, double angle);

    int GetLength() const { return m_nLength; }
    int GetThickness() const { return m_nThickness; }
    CPoint GetCenter() const { return m_ptCenter; }
    double GetAngle() const { return m_dAngle; }
    CPoint GetCorner1() const { return m_ptCorner1; }
    CPoint GetCorner2() const { return m_ptCorner2; }
    CPoint GetCorner3() const { return m_ptCorner3; }
    CPoint GetCorner4() const { return m_ptCorner4; }

private:
    CPoint m_ptCorner1;     // rear end (-u), +n side; valid after Rotate
    CPoint m_ptCorner2;     // front end (+u), +n side
    CPoint m_ptCorner3;     // front end, -n side
    CPoint m_ptCorner4;     // rear end, -n side
    CPoint m_ptCenter;      // the axis point, pixels
    int m_nThickness = 0;   // size across the rod, pixels
    int m_nLength = 0;      // size along the rod, pixels
    double m_dAngle = 0.0;  // angle of the last Layout, Rotate or Draw, rad
};
