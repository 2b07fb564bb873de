#include "ChangedRects.h"

#include <algorithm>
#include <limits>

namespace {

long long AreaOf(const QRect& rect) {
    return static_cast<long long>(rect.width()) * rect.height();
}

}  // namespace

void CChangedRects::Add(const QRect& rect) {
    if (rect.isEmpty()) {
        return;
    }
    QRect joined = rect;
    JoinNear(joined);
    while (m_nCount == kCapacity) {
        const int least = LeastEnlarged(joined);
        joined |= m_rects[least];
        RemoveAt(least);
        JoinNear(joined);
    }
    m_rects[m_nCount++] = joined;
}

// The joint box has no more pixels than the two boxes together and the allowance: the owner
// goes through each box's pixels, so two boxes that overlap much cost more than their joint one.
bool CChangedRects::WorthJoining(const QRect& a, const QRect& b) const {
    // The joint box's area without making it: a frame asks this some thousand times.
    const long long width = std::max(a.right(), b.right()) - std::min(a.left(), b.left()) + 1LL;
    const long long height = std::max(a.bottom(), b.bottom()) - std::min(a.top(), b.top()) + 1LL;
    return width * height <= AreaOf(a) + AreaOf(b) + m_nAllowance;
}

long long CChangedRects::Area() const {
    long long area = 0;
    for (const QRect& rect : *this) {
        area += AreaOf(rect);
    }
    return area;
}

void CChangedRects::RemoveAt(int index) {
    m_rects[index] = m_rects[--m_nCount];
}

// A join can make other joins worth it, so the search starts again after each one.
void CChangedRects::JoinNear(QRect& rect) {
    for (int i = 0; i < m_nCount;) {
        if (WorthJoining(m_rects[i], rect)) {
            rect |= m_rects[i];
            RemoveAt(i);
            i = 0;
        } else {
            ++i;
        }
    }
}

int CChangedRects::LeastEnlarged(const QRect& rect) const {
    int least = 0;
    long long leastGrowth = std::numeric_limits<long long>::max();
    for (int i = 0; i < m_nCount; ++i) {
        const long long growth = AreaOf(m_rects[i] | rect) - AreaOf(m_rects[i]);
        if (growth < leastGrowth) {
            least = i;
            leastGrowth = growth;
        }
    }
    return least;
}
