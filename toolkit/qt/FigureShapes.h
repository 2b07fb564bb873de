#pragma once

// Closed figures as Qt paints them, kept as runs of pixels.
//
// Implements: CFigureShapes, a cache of at most kMaxShapes figure shapes (an ellipse, rectangle
// or rounded rectangle of one size, corner and pen width), each made once by Qt's own painting
// of it and kept as the runs of outline and inside pixels of each row; past that it starts again.
// A surface that draws a figure again then writes only its pixels, the same ones that Qt would,
// instead of stroking the outline as a path every time (PaintFigure is the one place that says
// how Qt is asked to paint a figure, for the cache and for the surfaces alike).
//
// Qt places a figure's pixels the same wherever its frame lies, a whole number of pixels away,
// with two exceptions that Rasterises leaves to Qt: a 1-pixel outline, drawn by Qt's thin-line
// rasteriser, loses a corner pixel where it is cut by the image's left edge; and a figure no more
// than twice as wide or high as its pen has outline edges through pixel centres, which Qt's
// arithmetic puts on either side depending on where the figure lies.
//
// Threads and locking: none of its own; a shape holds no Qt object, so any thread may use a
// cache while its owner guards it (the client image, with its mutex, for all its surfaces).

#include <QPainter>
#include <QPen>
#include <QRect>
#include <cstddef>
#include <vector>

class CFigureShapes {
public:
    static constexpr std::size_t kMaxShapes = 64;

    enum class Figure { Ellipse, Rectangle, RoundRect };

    // One figure's shape: its frame is Qt's, the bounding rectangle with right and bottom edges
    // inclusive (RasterDC.h, QtFrame). Sizes in pixels of the image.
    struct Key {
        Figure figure;
        int width;         // of the bounding rectangle, right edge exclusive
        int height;        // likewise
        int cornerWidth;   // of a rounded rectangle's corner ellipse; 0 for the others
        int cornerHeight;  // likewise
        int penWidth;

        friend bool operator==(const Key&, const Key&) = default;
    };

    // Pixels of one row from left to right, both included, all of the outline or all inside.
    struct Run {
        int dy;    // rows below the bounding rectangle's top
        int left;  // columns right of its left edge
        int right;
        bool outline;  // the pen's colour, else the inside's white
    };

    struct Shape {
        Key key;
        std::vector<Run> runs;  // row by row from the top, each row from the left
        QRect bounds;           // of the runs, relative to the bounding rectangle's corner
    };

    // Whether a figure of `key` is drawn from a shape, the same pixels as Qt's; otherwise it is
    // for Qt to paint each time (see above).
    static bool Rasterises(const Key& key);

    // Paints the figure with its pen and brush as the surfaces have Qt paint it: `frame` is the
    // bounding rectangle as Qt takes it, right and bottom edges inclusive.
    static void PaintFigure(QPainter& painter, Figure figure, const QRect& frame, int cornerWidth,
                            int cornerHeight);
    // The pen with which Qt outlines the figures and draws the lines it is asked to: solid, flat
    // ends, mitred joints.
    static QPen MakePen(QRgb color, int width);

    // The shape of `key`, made the first time it is asked for; `key` must be one that
    // Rasterises. The reference holds until the next call.
    const Shape& Of(const Key& key);

private:
    static Shape Made(const Key& key);

    std::vector<Shape> m_shapes;
};
