#include "Stick.h"

#include <cmath>

#include "TurnedOutline.h"

void CStick::Layout(CRect rect, CPoint center, double angle) {
    const int width = rect.Width();
    m_nLength = static_cast<int>(width / 2.5);
    m_nThickness = width / 200;
    m_dAngle = angle;
    m_ptCenter = center;
    Rotate(angle);
}

void CStick::Rotate(double angle) {
    m_dAngle = angle;
    const double length = m_nLength;
    const double thickness = m_nThickness;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const int cx = m_ptCenter.x;
    const int cy = m_ptCenter.y;
    // Corners 4 and 1 are the reflections of corners 2 and 3 through the centre: each half size
    // is truncated once, so the outline stays symmetric to the pixel.
    m_ptCorner4.x = cx - static_cast<int>((length * c - thickness * s) / 2.0);
    m_ptCorner4.y = cy - static_cast<int>((length * s + thickness * c) / 2.0);
    m_ptCorner3.x = cx + static_cast<int>((length * c + thickness * s) / 2.0);
    m_ptCorner3.y = cy + static_cast<int>((length * s - thickness * c) / 2.0);
    m_ptCorner2.x = cx + static_cast<int>((length * c - thickness * s) / 2.0);
    m_ptCorner2.y = cy + static_cast<int>((length * s + thickness * c) / 2.0);
    m_ptCorner1.x = cx - static_cast<int>((length * c + thickness * s) / 2.0);
    m_ptCorner1.y = cy - static_cast<int>((length * s - thickness * c) / 2.0);
}

void CStick::Draw(CDC* dc, double angle) {
    Rotate(angle);
    DrawTurnedOutline(dc, m_ptCorner1, m_ptCorner2, m_ptCorner3, m_ptCorner4);
}
