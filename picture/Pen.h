#pragma once

#include <cstdint>

// Colours are 0x00BBGGRR, as the classic window system stores them.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int red, int green, int blue) {
    return static_cast<COLORREF>(red & 0xFF) | (static_cast<COLORREF>(green & 0xFF) << 8) |
           (static_cast<COLORREF>(blue & 0xFF) << 16);
}
constexpr int GetRValue(COLORREF color) {
    return static_cast<int>(color & 0xFF);
}
constexpr int GetGValue(COLORREF color) {
    return static_cast<int>((color >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF color) {
    return static_cast<int>((color >> 16) & 0xFF);
}

constexpr int PS_SOLID = 0;

// The three pens of the apparatus picture, all solid and 2 pixels wide.
constexpr int kPenWidth = 2;
constexpr COLORREF kDrawingPenColor = RGB(100, 30, 230);     // draws every picture
constexpr COLORREF kErasePenColor = RGB(235, 235, 235);      // the dialog background
constexpr COLORREF kPaleErasePenColor = RGB(230, 230, 230);  // slider and height handlers

// A pen: style, width in pixels and colour. Surfaces read it; it owns no platform resource.
class CPen {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }

    bool CreatePen(int style, int width, COLORREF color) {
        m_nStyle = style;
        m_nWidth = width;
        m_color = color;
        return true;
    }

    int GetStyle() const { return m_nStyle; }
    int GetWidth() const { return m_nWidth; }
    COLORREF GetColor() const { return m_color; }

private:
    int m_nStyle = PS_SOLID;
    int m_nWidth = 1;
    COLORREF m_color = RGB(0, 0, 0);
};
