#include "RodWeight.h"

#include <cmath>

#include "TurnedOutline.h"

void CRodWeight::Layout(int x, int y, int distance, double angle) {
    m_ptAxis = CPoint(x, y);
    m_nDistance = distance;
    m_dAngle = angle;
}

void CRodWeight::Rotate(double angle) {
    m_dAngle = angle;
    // Twice the distances of the outer and inner edges, so that the distance and the half sizes
    // share one truncation per coordinate.
    const double outer = 2 * m_nDistance + m_nLength;
    const double inner = 2 * m_nDistance - m_nLength;
    const double width = m_nWidth;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const int cx = m_ptAxis.x;
    const int cy = m_ptAxis.y;
    m_ptCorner4.x = cx + static_cast<int>((outer * c + width * s) / 2.0);
    m_ptCorner4.y = cy + static_cast<int>((outer * s - width * c) / 2.0);
    m_ptCorner3.x = cx + static_cast<int>((inner * c + width * s) / 2.0);
    m_ptCorner3.y = cy + static_cast<int>((inner * s - width * c) / 2.0);
    m_ptCorner2.x = cx + static_cast<int>((inner * c - width * s) / 2.0);
    m_ptCorner2.y = cy + static_cast<int>((inner * s + width * c) / 2.0);
    m_ptCorner1.x = cx + static_cast<int>((outer * c - width * s) / 2.0);
    m_ptCorner1.y = cy + static_cast<int>((outer * s + width * c) / 2.0);
}

void CRodWeight::Draw(CDC* dc, double angle) {
    Rotate(angle);
    DrawTurnedOutline(dc, m_ptCorner1, m_ptCorner2, m_ptCorner3, m_ptCorner4);
}
