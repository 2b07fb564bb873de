#pragma once

#include <QByteArray>
#include <QGlyphRun>
#include <optional>
#include <vector>

class QPainter;
class QTextDocument;

// The characters past Unicode's Basic Multilingual Plane in a PDF that Qt's writer makes: emoji
// above all. Qt 6.4 names the character of each glyph (the font's ToUnicode map, by which a
// reader copies and searches text) by looking the glyph up among the code points up to U+FFFF
// only, so that such a glyph is drawn but reads as nothing.
//
// This mends it for the characters of a laid-out text document. Prime draws one glyph of each
// first on the first page, so that the page's first text objects say which font and which glyph
// number each character has; Complete reads them back from the finished PDF, names them in their
// fonts' maps and takes the primers off the page again, as an update appended to the PDF (the
// writer's own bytes stay as they are, and every reader applies the update).
//
// Any one thread, with the document, painter and PDF of that thread.
class CPdfTextMap {
public:
    // The glyphs of the characters past U+FFFF that `document`, laid out, draws.
    explicit CPdfTextMap(const QTextDocument& document);

    // Draws the primers, off the page; first on the first page, before any other text.
    void Prime(QPainter& painter) const;
    // `pdf`, the document painted after Prime, with the primers' characters named and the
    // primers gone; nothing when it is not as Qt's writer writes a PDF (it is then whole, but
    // those characters read as nothing).
    std::optional<QByteArray> Complete(const QByteArray& pdf) const;

private:
    struct Primer {
        QGlyphRun glyph;
        char32_t character;
    };

    std::vector<Primer> m_primers;
};
