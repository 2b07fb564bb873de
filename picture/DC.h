#pragma once

#include <string_view>

#include "Pen.h"
#include "Rect.h"

// The image behind an icon handle: whatever shows the pictures defines it, and the pictures only
// hand the handle on.
struct IconImage;
using HICON = const IconImage*;

// The drawing surface: the one seam between the pictures and whatever shows them (the window's
// raster image, or a recording surface in tests).
//
// Conventions, as in the classic window system: a line from the current position to (x, y)
// leaves out its end pixel; Ellipse, Rectangle and RoundRect outline the figure in the current
// pen inside a bounding rectangle whose right and bottom edges are exclusive, and fill its
// inside white; TextOut writes black text on an opaque white box in the default font. Pictures
// draw with whatever pen their caller selected and never select one themselves.
class CDC {
public:
    virtual ~CDC() = default;

    // Makes `pen` current and returns the pen it replaces (nullptr for the surface's own
    // initial pen, which is solid black and 1 pixel wide).
    virtual CPen* SelectObject(CPen* pen) = 0;

    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    virtual void Ellipse(const CRect& rect) = 0;
    virtual void Rectangle(const CRect& rect) = 0;
    virtual void RoundRect(int left, int top, int right, int bottom, int width, int height) = 0;
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    virtual void DrawIcon(int x, int y, HICON icon) = 0;
};
