#include "TextLayouts.h"

#include <QString>
#include <QTransform>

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
    return m_texts.emplace(std::string(text), Text{std::move(layout), box, box | glyphs})
        .first->second;
}
