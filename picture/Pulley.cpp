#include "Pulley.h"

#include <cmath>

void CPulley::Layout(CRect rect, CPoint center) {
    m_ptCenter = center;
    m_nRadius = static_cast<int>(static_cast<double>(rect.Width()) * m_dFactor / 5.0 / 25.0);
    m_rcCircle = CRect(center.x - m_nRadius, center.y - m_nRadius, center.x + m_nRadius,
                       center.y + m_nRadius);
}

void CPulley::Draw(CDC* dc, double angle) {
    dc->Ellipse(m_rcCircle);
    const double radius = m_nRadius;
    for (int k = 0; k < 4; ++k) {
        dc->MoveTo(m_ptCenter.x, m_ptCenter.y);
        // The pixel radius enters the spoke angle as a phase in radians, so the two steps' spokes
        // stand at different orientations; a quarter turn is 3.14 / 2.
        const double theta = (radius + angle) + (k * 3.14) / 2;
        dc->LineTo(m_ptCenter.x + static_cast<int>(std::cos(theta) * radius),
                   m_ptCenter.y + static_cast<int>(std::sin(theta) * radius));
    }
}
