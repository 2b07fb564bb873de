#include "ReportText.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextBoundaryFinder>

#include "NoteText.h"

namespace {
constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);
// A letter and its marks are seldom longer: the boundary is looked for within the cut and so
// many code units past it, not in a note of a million characters.
constexpr qsizetype kClusterReach = 32;

// The longest start of `text` of at most `limit` code units that ends between two letters.
qsizetype CutAt(const QString& text, qsizetype limit) {
    if (text.size() <= limit) {
        return text.size();
    }
    const QString near = text.left(limit + kClusterReach);
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, near);
    letters.setPosition(limit);
    return letters.isAtBoundary() ? limit : std::max<qsizetype>(letters.toPreviousBoundary(), 0);
}

// Enough of `note` for a cut after `limit` code units, each character at least one.
QString StartOf(const std::string& note, qsizetype limit) {
    const std::string_view start =
        CNoteText::Prefix(note, static_cast<std::size_t>(limit + kClusterReach));
    return QString::fromUtf8(start.data(), static_cast<qsizetype>(start.size()));
}
}  // namespace

QString CReportText::Plain(const QString& text) {
    return text.toHtmlEscaped();
}

QString CReportText::Note(const std::string& note, qsizetype limit) {
    if (note.empty()) {
        return {};
    }
    const QString text = StartOf(note, limit);
    const qsizetype cut = CutAt(text, limit);
    QString html = kFirstStrongIsolate + Plain(text.left(cut)) + kPopDirectionalIsolate;
    if (cut < text.size()) {
        const int characters = static_cast<int>(CNoteText::Characters(note));
        //: After the first characters of a long note in the lab report.
        html +=
            QLatin1Char(' ') + Plain(QCoreApplication::translate(
                                   "CReportText", "… (%n characters in all)", nullptr, characters));
    }
    return html;
}

QString CReportText::RunList(const std::vector<int>& runs, std::size_t listed) {
    QStringList numbers;
    for (std::size_t i = 0; i < std::min(runs.size(), listed); ++i) {
        numbers << QString::number(runs[i]);
    }
    QString text = numbers.join(QStringLiteral(", "));
    if (listed < runs.size()) {
        const int count = static_cast<int>(runs.size());
        //: After the first numbers of a long list of runs.
        text += QStringLiteral(", ") +
                QCoreApplication::translate("CReportText", "… (%n runs)", nullptr, count);
    }
    return text;
}
