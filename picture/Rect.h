#pragma once

// A rectangle in client pixels, as left, top, right, bottom. As in the classic window system,
// the right and bottom edges are exclusive when the rectangle bounds a drawn figure.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr CRect() = default;
    constexpr CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }

    friend constexpr bool operator==(const CRect&, const CRect&) = default;
};
