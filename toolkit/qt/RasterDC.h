#pragma once

// A drawing surface on a raster image.
//
// Implements: CRasterDC, the CDC behind the window's client image and behind pixel tests, with
// its Guard for images that several threads share, which learns the tiles of each call's pixels.
//
// The classic conventions, each made from Qt's in one place (commented there):
// - A line covers the pixels of the classic line algorithm from its start pixel up to, but
//   without, its end pixel, whichever way it runs (DrawLine).
// - A pen wider than 1 widens a line across its main direction, the extra pixel before the line:
//   a mostly horizontal line at y of width 2 covers rows y - 1 and y, a mostly vertical one at x
//   columns x - 1 and x (DrawLine, Widening).
// - Ellipse, Rectangle and RoundRect take a bounding rectangle whose right and bottom edges are
//   exclusive: the outline runs through the pixels left .. right - 1 and top .. bottom - 1 with
//   the pen widened about them as for a line, so a 2-pixel outline covers left - 1 .. right - 1
//   and top - 1 .. bottom - 1, and the inside is white (QtFrame).
// - TextOut writes black text in the surface's font on an opaque white box as wide as the text
//   and as high as the font, its top-left corner at (x, y) (TextOut). Its layouts are kept, by
//   the surface or, for the window's image, by the image for the surfaces of its thread.
// Nothing but text is anti-aliased.
//
// The surface writes its own pixels: lines by its line algorithm, figures from the runs of pixels
// that Qt paints for their shape (FigureShapes.h), texts from the pixels that Qt paints for their
// box (TextLayouts.h), each made once and then only copied, so that a frame costs what its pixels
// cost. Qt paints only icons and the few figures and texts that it does not place alike wherever
// they lie; Rendering::Qt has Qt paint every figure and text as it would, the reference that the
// pixel tests hold the surface's own pixels to.
//
// A clip region, when set, keeps every drawing call to the pixels inside it, as the classic
// paint surface keeps to the window's update region.
// A surface with a device scale other than 1 draws the same picture at the screen's resolution:
// every coordinate, size and pen width is multiplied by it and rounded to a whole pixel, and then
// drawn by the conventions above, so that at 1.5 a 2-pixel pen gives lines of 3 pixels each,
// none stretched to 2 or 4 as a scaled image would. Its text comes in the font it is given, which
// the caller scales alike.
//
// Locking contract: a surface is used by one thread at a time. With a Guard, each drawing call
// holds it exactly while the call's pixels change, and nothing is held between calls, so a thread
// may keep a surface on a shared image as long as it likes while others read the image under the
// same guard. MoveTo and SelectObject change no pixel and take no guard. While it holds the guard
// a call marks in the guard's tiles every pixel that it may have changed (a little more, never
// less: a line's tiles along its pixels, a figure's or a text's where Qt paints it, the bounds of
// what it may touch), within the image and the clip region.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "ChangedTiles.h"
#include "DC.h"
#include "FigureShapes.h"
#include "Point.h"
#include "TextLayouts.h"

class CRasterDC : public CDC {
public:
    // What an image shared between threads does around each drawing call: Lock before the
    // call's first pixel changes, returning the tiles in which the call marks what it changes,
    // and Unlock once its last one is written.
    class Guard {
    public:
        virtual CChangedTiles& Lock() = 0;
        virtual void Unlock() = 0;

    protected:
        ~Guard() = default;
    };

    // Who puts the pixels of figures and texts in place.
    enum class Rendering {
        Own,  // the surface, from shapes and texts that Qt painted once
        Qt,   // Qt, each time
    };

    // The caches that a surface may share with other surfaces on the same pixels, used only
    // while it holds the guard: texts of its font for the surfaces of one thread (see
    // TextLayouts.h), figure shapes for any thread. A null one the surface keeps of its own.
    struct Shared {
        CTextLayouts* texts;
        CFigureShapes* shapes;
    };

    // Draws on `image`, of Format_RGB32, which must outlive the surface and keep its pixels where
    // they are meanwhile: resize, assign or share it (copy it other than by copy()) only once the
    // surface is gone.
    explicit CRasterDC(QImage& image, const QFont& font = QFont(), Guard* guard = nullptr);
    // Draws on `width` x `height` pixels of 0xFFRRGGBB at `pixels`, rows `stride` pixels apart,
    // in `font`. `scale` is the device scale: pixels of the image per pixel of the picture's
    // coordinates.
    CRasterDC(std::uint32_t* pixels, int width, int height, int stride, const QFont& font,
              Guard* guard, Shared shared = {}, double scale = 1.0);
    ~CRasterDC() override;
    CRasterDC(const CRasterDC&) = delete;
    CRasterDC& operator=(const CRasterDC&) = delete;

    // A null pen selects the surface's initial pen again (solid black, 1 pixel).
    CPen* SelectObject(CPen* pen) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(const CRect& rect) override;
    void Rectangle(const CRect& rect) override;
    void RoundRect(int left, int top, int right, int bottom, int width, int height) override;
    void TextOut(int x, int y, std::string_view text) override;
    // Draws the icon's large image with its top-left corner at (x, y); a null icon draws nothing.
    void DrawIcon(int x, int y, HICON icon) override;

    // From now on only the pixels inside `region` (in the picture's coordinates) are drawn.
    void SetClipRegion(const QRegion& region);
    void SetRendering(Rendering rendering) { m_rendering = rendering; }

    // `value` of the picture's coordinates in the image's pixels: multiplied by `scale` and
    // rounded to the nearest whole pixel.
    static int ToDevice(int value, double scale);
    static QRegion ToDevice(const QRegion& region, double scale);

private:
    using Figure = CFigureShapes::Figure;

    // Holds the surface's guard, if it has one, for one drawing call, and points the surface's
    // marks at the guard's tiles meanwhile.
    class Drawing {
    public:
        explicit Drawing(CRasterDC& surface);
        ~Drawing();
        Drawing(const Drawing&) = delete;
        Drawing& operator=(const Drawing&) = delete;

    private:
        CRasterDC& m_surface;
    };

    // A Qt pen made for one colour and width. Making a QPen allocates its data and its brush's,
    // copying one only shares them, so the pens are made once and the calls switch between
    // copies.
    struct MadePen {
        QRgb color;
        int width;
        QPen pen;
    };

    // The offsets across a line that a pen of `width` pixels covers, first to last.
    struct Widening {
        int first;
        int last;
    };
    static Widening WideningOf(int width);

    int ToDevice(int value) const { return m_bScaled ? ToDevice(value, m_dScale) : value; }
    CPoint ToDevice(CPoint point) const { return {ToDevice(point.x), ToDevice(point.y)}; }
    int PenWidth() const;   // pixels of the image, at least 1
    QRgb PenColor() const;  // 0xFFRRGGBB
    // Qt's painter on the image, opened the first time Qt is to paint.
    QPainter& Painter();
    void ApplyPen(QRgb color, int width);
    const QPen& PenFor(QRgb color, int width);

    // A line between two pixels of the image, as its main axis ("along") and the other
    // ("across") see it, and the steps of it that lie inside the image.
    struct LineWalk {
        bool xMajor;
        std::int64_t along0;  // the start pixel
        std::int64_t across0;
        int alongSign;  // 1 or -1
        int acrossSign;
        std::uint64_t steps;  // along, from the start pixel to the end pixel
        std::uint64_t rise;   // across, likewise
        std::int64_t first;   // the first step inside the image
        std::int64_t last;    // and the last
        Widening widening;
        QRgb color;

        // The across coordinate at step k.
        std::int64_t Across(std::int64_t k) const;
    };

    void DrawLine(CPoint from, CPoint to);
    template <bool kChecked, int kWidth>
    void Walk(const LineWalk& walk);
    // `logical`, `cornerWidth` and `cornerHeight` in the picture's coordinates.
    void DrawFigure(Figure figure, CRect logical, int cornerWidth, int cornerHeight);
    // Writes the shape's runs with the bounding rectangle's corner at (left, top).
    void FillShape(const CFigureShapes::Shape& shape, std::int64_t left, std::int64_t top);
    // Writes the text's pixels with the box's corner at (x, y).
    void CopyText(const CTextLayouts::Text& text, int x, int y);
    // Writes `color` to the pixels of row `y` from `left` to `right`, both included, as far as
    // they lie within the image and the clip region.
    void FillRow(std::int64_t y, std::int64_t left, std::int64_t right, QRgb color);
    // Calls write(from, to) for each part of row `y` from `left` to `right`, both included,
    // that lies within the image and the clip region.
    template <typename Write>
    void ForEachSpanInside(std::int64_t y, std::int64_t left, std::int64_t right,
                           Write&& write) const;

    // Marks the pixels from (left, top) to (right, bottom), both included, as far as they lie
    // within the image and the clip region, in the guard's tiles if the surface has a guard.
    void Mark(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);
    void Mark(const QRect& rect) { Mark(rect.left(), rect.top(), rect.right(), rect.bottom()); }
    // What a line that Qt draws may touch: its ends and its whole pen.
    void MarkLine(CPoint from, CPoint to);
    // What Qt's outline of a figure may touch: one pixel more on each side than the pen's.
    void MarkFigure(const CRect& rect);
    bool IsClippedOut(std::int64_t x, std::int64_t y) const;

    std::uint32_t* const m_pixels;
    const int m_nWidth;   // pixels
    const int m_nHeight;  // pixels
    const int m_nStride;  // pixels from one row to the next
    Guard* const m_guard;
    const double m_dScale;  // image pixels per pixel of the picture's coordinates
    const bool m_bScaled;   // m_dScale is not 1
    const QFont m_font;
    QImage m_target;                             // wraps m_pixels for the painter, without a copy
    std::optional<QPainter> m_painter;           // open on m_target once Qt has painted
    std::unique_ptr<CTextLayouts> m_ownTexts;    // when no cache is shared with the surface
    CTextLayouts& m_texts;                       // m_ownTexts, or the shared ones
    std::unique_ptr<CFigureShapes> m_ownShapes;  // likewise
    CFigureShapes& m_shapes;
    Rendering m_rendering = Rendering::Own;
    CChangedTiles* m_marks = nullptr;  // the guard's, while a call holds it
    bool m_bClipped = false;           // only m_clip is drawn
    QRegion m_clip;
    QRect m_clipBounds;       // of m_clip
    CPen* m_pen = nullptr;    // the selected pen; nullptr for the initial one
    CPoint m_ptCurrent;       // in the image's pixels
    QRgb m_appliedColor = 0;  // the pen the painter holds
    int m_nAppliedWidth = 0;
    std::vector<MadePen> m_pens;
};
