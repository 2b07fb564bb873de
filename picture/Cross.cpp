#include "Cross.h"

void CCross::Layout(CRect rect, CPoint axis, double angle) {
    m_stick2.Layout(rect, axis, angle);
    m_stick1.Layout(rect, axis, angle + kQuarterTurn);
    const int distance = (m_stick2.GetLength() / 2) / 5;
    m_weight4.Layout(axis.x, axis.y, distance, angle);
    m_weight3.Layout(axis.x, axis.y, distance, angle + kQuarterTurn);
    m_weight2.Layout(axis.x, axis.y, distance, angle + kHalfTurn);
    m_weight1.Layout(axis.x, axis.y, distance, angle + kThreeQuarterTurn);
}

void CCross::Draw(CDC* dc, double angle) {
    m_stick2.Draw(dc, angle);
    m_stick1.Draw(dc, angle + kQuarterTurn);
    m_weight4.Draw(dc, angle);
    m_weight3.Draw(dc, angle + kQuarterTurn);
    m_weight2.Draw(dc, angle + kHalfTurn);
    m_weight1.Draw(dc, angle + kThreeQuarterTurn);
}

void CCross::SetWeightDistance(int distance) {
    m_weight4.SetDistance(distance);
    m_weight3.SetDistance(distance);
    m_weight2.SetDistance(distance);
    m_weight1.SetDistance(distance);
}
