#pragma once

// Texts laid out once in a raster surface's font, so that drawing a text again costs no layout.
//
// Implements: CTextLayouts, a cache of at most kMaxTexts laid-out texts of one font; past that it
// starts again.
//
// Threads and locking: a cache serves one thread only. Qt's laid-out text keeps the font engines
// of the thread that laid it out, which that thread goes on using for its own text, so a layout
// drawn on another thread would share them unguarded. A surface's own cache belongs to that
// surface; the client image's serves the surfaces opened on the user-interface thread, which use
// it while they hold the image's guard.

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QStaticText>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

class CTextLayouts {
public:
    static constexpr std::size_t kMaxTexts = 256;

    struct Text {
        QStaticText layout;
        QRect box;  // the opaque box: as wide as the text, as high as the font; corner (0, 0)
        QRect ink;  // the box and the glyphs, which may reach beyond it, with their soft edges
    };

    explicit CTextLayouts(const QFont& font);

    // `text` (UTF-8) laid out, the first time it is asked for; the reference holds until the
    // next call.
    const Text& Of(std::string_view text);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };

    const QFont m_font;
    const QFontMetrics m_metrics;
    std::unordered_map<std::string, Text, Hash, std::equal_to<>> m_texts;
};
