#include "Cargo.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int kCornerWidth = 5;   // of the corner ellipse, pixels
constexpr int kCornerHeight = 2;  // pixels

// A cargo hangs on the thread end, which saturates at the int range after a very long fall; its
// edges saturate with it instead of overflowing.
int Saturate(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace

CCargo::CCargo(int height, int width, double mass, bool selected)
    : m_bSelected(selected), m_dMass(mass), m_nHeight(height), m_nWidth(width) {}

void CCargo::Draw(CDC* dc) const {
    const long long x = m_ptPos.x;
    const long long y = m_ptPos.y;
    const int halfWidth = m_nWidth / 2;
    const int halfHeight = m_nHeight / 2;
    dc->RoundRect(Saturate(x - halfWidth), Saturate(y - halfHeight), Saturate(x + halfWidth),
                  Saturate(y + halfHeight), kCornerWidth, kCornerHeight);
}
