#pragma once

// A point in client pixels: x to the right, y downwards, counted from the client origin.
struct CPoint {
    int x = 0;
    int y = 0;

    constexpr CPoint() = default;
    constexpr CPoint(int initX, int initY) : x(initX), y(initY) {}

    friend constexpr bool operator==(const CPoint&, const CPoint&) = default;
};
