#pragma once

// The part of an image that changed, as a few rectangles.
//
// Implements: CChangedRects, a set of at most kCapacity rectangles that together cover every
// rectangle added since the set was last cleared. A rectangle added joins each one whose joint
// box has no more pixels than the two together and a small allowance (they overlap much, or lie
// close: the ticks and labels of the ruler gather in a few boxes instead of filling the set);
// others it may overlap stay apart, so that a long thin line across a figure does not make one
// box of both and all the space around them. Once all places are taken it joins the one it
// enlarges least. Its room is fixed, so adding never allocates.
//
// Locking contract: none of its own; its owner guards it (the client image, with its mutex).

#include <QRect>
#include <array>

class CChangedRects {
public:
    static constexpr int kCapacity = 32;

    // `allowance`: the pixels a joint box may have beyond the two boxes it replaces.
    explicit CChangedRects(long long allowance = 0) : m_nAllowance(allowance) {}

    // An empty rectangle adds nothing.
    void Add(const QRect& rect);
    void Clear() { m_nCount = 0; }
    bool IsEmpty() const { return m_nCount == 0; }
    int Count() const { return m_nCount; }
    // Pixels of the rectangles, added up (a pixel where two overlap counts twice).
    long long Area() const;

    const QRect* begin() const { return m_rects.data(); }
    const QRect* end() const { return m_rects.data() + m_nCount; }

private:
    // Removes the rectangle at `index`; the last one takes its place.
    void RemoveAt(int index);
    bool WorthJoining(const QRect& a, const QRect& b) const;
    // Joins `rect` with every rectangle worth joining, removing those from the set.
    void JoinNear(QRect& rect);
    // The index of the rectangle that `rect` enlarges least.
    int LeastEnlarged(const QRect& rect) const;

    long long m_nAllowance;  // pixels
    std::array<QRect, kCapacity> m_rects;
    int m_nCount = 0;
};
