#pragma once

// The part of an image that changed, as a few rectangles.
//
// Implements: CChangedRects, a set of at most kCapacity rectangles that together cover every
// rectangle added since the set was last cleared. A rectangle added joins every one it overlaps
// (the set's rectangles never overlap each other); once all places are taken it joins the one it
// enlarges least. Its room is fixed, so adding never allocates.
//
// Locking contract: none of its own; its owner guards it (the client image, with its mutex).

#include <QRect>
#include <array>

class CChangedRects {
public:
    static constexpr int kCapacity = 16;

    // An empty rectangle adds nothing.
    void Add(const QRect& rect);
    void Clear() { m_nCount = 0; }
    bool IsEmpty() const { return m_nCount == 0; }
    int Count() const { return m_nCount; }
    // Pixels covered, counting each once (the rectangles do not overlap).
    long long Area() const;

    const QRect* begin() const { return m_rects.data(); }
    const QRect* end() const { return m_rects.data() + m_nCount; }

private:
    // Removes the rectangle at `index`; the last one takes its place.
    void RemoveAt(int index);
    // Joins `rect` with every rectangle it overlaps, removing those from the set.
    void JoinOverlapping(QRect& rect);
    // The index of the rectangle that `rect` enlarges least.
    int LeastEnlarged(const QRect& rect) const;

    std::array<QRect, kCapacity> m_rects;
    int m_nCount = 0;
};
