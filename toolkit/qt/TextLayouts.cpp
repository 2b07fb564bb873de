#include "TextLayouts.h"

#include <QImage>
#include <QString>
#include <QTransform>

namespace {

// The background of a text's trial painting: no glyph of black text on white makes it.
constexpr QRgb kBeyondTheBox = 0xFF00FF00u;

}  // namespace

CTextLayouts::CTextLayouts(const QFont& font) : m_font(font), m_metrics(font) {}

const CTextLayouts::Text& CTextLayouts::Of(std::string_view text) {
    if (const auto found = m_texts.find(text); found != m_texts.end()) {
        return found->second;
    }
    if (m_texts.size() >= kMaxTexts) {
        m_texts.clear();
    }
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QStaticText layout(string);
    layout.setTextFormat(Qt::PlainText);
    layout.prepare(QTransform(), m_font);
    const QRect box(0, 0, m_metrics.horizontalAdvance(string), m_metrics.height());
    // The baseline lies one ascent below the box's corner; anti-aliasing softens the glyphs'
    // edges one pixel further.
    const QRect glyphs =
        m_metrics.boundingRect(string).translated(0, m_metrics.ascent()).adjusted(-1, -1, 1, 1);
    Text& laidOut =
        m_texts.emplace(std::string(text), Text{std::move(layout), box, box | glyphs, {}})
            .first->second;
    laidOut.pixels = Drawn(laidOut);
    return laidOut;
}

void CTextLayouts::Paint(QPainter& painter, const Text& text, QPoint corner) {
    painter.fillRect(text.box.translated(corner), Qt::white);
    painter.drawStaticText(corner, text.layout);
}

// Painted once on a background that no text makes, in an image of the ink's size: whatever
// changed outside the box is ink beyond it.
std::vector<std::uint32_t> CTextLayouts::Drawn(const Text& text) const {
    if (text.box.isEmpty()) {
        return {};
    }
    QImage image(text.ink.size(), QImage::Format_RGB32);
    image.fill(kBeyondTheBox);
    {
        QPainter painter(&image);
        painter.setFont(m_font);
        painter.setPen(Qt::black);
        Paint(painter, text, -text.ink.topLeft());
    }
    const QRect box = text.box.translated(-text.ink.topLeft());
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(box.width()) * static_cast<std::size_t>(box.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (box.contains(x, y)) {
                pixels.push_back(row[x]);
            } else if (row[x] != kBeyondTheBox) {
                return {};
            }
        }
    }
    return pixels;
}
