#pragma once

// Texts laid out and drawn once in a raster surface's font, so that drawing a text again costs
// neither a layout nor Qt's glyph painting.
//
// Implements: CTextLayouts, a cache of at most kMaxTexts laid-out texts of one font; past that it
// starts again. Each text keeps its layout and, when all its ink stays inside its opaque box, the
// box's pixels as Qt paints them (Paint is the one place that says how): the text looks the same
// wherever it is drawn, a whole number of pixels away, so a surface copies those pixels instead.
// A text whose glyphs reach beyond the box (a "j" or an "f" in some fonts) blends its soft edges
// with whatever lies beneath, and Qt paints it each time.
//
// Threads and locking: a cache serves one thread only. Qt's laid-out text keeps the font engines
// of the thread that laid it out, which that thread goes on using for its own text, so a layout
// drawn on another thread would share them unguarded. A surface's own cache belongs to that
// surface; the client image's serves the surfaces opened on the user-interface thread, which use
// it while they hold the image's guard.

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QStaticText>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CTextLayouts {
public:
    static constexpr std::size_t kMaxTexts = 256;

    struct Text {
        QStaticText layout;
        QRect box;  // the opaque box: as wide as the text, as high as the font; corner (0, 0)
        QRect ink;  // the box and the glyphs, which may reach beyond it, with their soft edges
        // The box as Qt paints it, 0xFFRRGGBB row after row, when the ink stays inside the box;
        // empty otherwise.
        std::vector<std::uint32_t> pixels;
    };

    explicit CTextLayouts(const QFont& font);

    // `text` (UTF-8) laid out, the first time it is asked for; the reference holds until the
    // next call.
    const Text& Of(std::string_view text);

    // Paints `text` as the surfaces have Qt paint it: its opaque white box with the top-left
    // corner at `corner`, and the glyphs in the painter's pen and font on it. Qt places text by
    // its baseline and leaves the background alone; the classic surface places its opaque box by
    // the top-left corner, the baseline one ascent below.
    static void Paint(QPainter& painter, const Text& text, QPoint corner);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };

    // The pixels of the text's box as Qt paints it, or none if its ink leaves the box.
    std::vector<std::uint32_t> Drawn(const Text& text) const;

    const QFont m_font;
    const QFontMetrics m_metrics;
    std::unordered_map<std::string, Text, Hash, std::equal_to<>> m_texts;
};
