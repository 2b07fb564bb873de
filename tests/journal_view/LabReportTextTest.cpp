// Whatever a student writes in a note comes out of the lab report as the text it is, as a reader
// copies it from the PDF: markup as its letters, Latin's letters without their ligatures, an image
// tag that loads nothing, an override of direction that stays in its note, Arabic joined, Hebrew
// right to left, emoji as characters, marks on their letters, and a note of a million characters
// cut with its length.

#include <sys/stat.h>

#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "LabReport.h"
#include "LabReportFixture.h"

namespace {

// The text as a reader compares it: compatibility forms made plain (the PDF gives Arabic's joined
// letters as their presentation forms, "é" as one character), without white space, where the
// table wraps a cell, and without the marks of direction that poppler adds around text drawn
// right to left.
QString Comparable(const QString& text) {
    static const QRegularExpression ignored(
        QStringLiteral("[\\s\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]"));
    return text.normalized(QString::NormalizationForm_KC).remove(ignored);
}

bool IsRightToLeftLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x0590 && u <= 0x08FF) || (u >= 0xFB1D && u <= 0xFDFF) ||
           (u >= 0xFE70 && u <= 0xFEFF);
}

// The Arabic and Hebrew letters of each line of the PDF, in the order a reader of those scripts
// reads them: from the right. Poppler's text of a table puts the words of a line drawn right to
// left in an order of its own, so the order on the page is checked from the letters' boxes.
QStringList RightToLeftLines(const QString& path) {
    static const QRegularExpression letter(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re"));
    const QString boxes = ToolOutput(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    std::map<std::pair<int, long>, std::map<double, QString, std::greater<>>> lines;
    int page = 0;
    for (const QString& pageBoxes : boxes.split(QStringLiteral("<page "))) {
        ++page;
        for (const QRegularExpressionMatch& found : letter.globalMatch(pageBoxes)) {
            const QString text = found.captured(3);
            if (std::any_of(text.begin(), text.end(), IsRightToLeftLetter)) {
                lines[{page, std::lround(found.captured(2).toDouble() * 100)}]
                     [found.captured(1).toDouble()] = text;
            }
        }
    }
    QStringList read;
    for (const auto& [where, letters] : lines) {
        QString line;
        for (const auto& [x, text] : letters) {
            line += text;
        }
        read << Comparable(line);
    }
    return read;
}

// The letters of Arabic's presentation forms, which a PDF gives for its joined glyphs: none when
// the letters are drawn on their own.
bool HasJoinedArabic(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0xFE70 && c.unicode() <= 0xFEFC; });
}

TEST_F(LabReport, NotesComeOutAsTheirText) {
    const QString fifo = folder.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(0, ::mkfifo(QFile::encodeName(fifo).constData(), 0600));
    const QString longNote = QStringLiteral("0123456789").repeated(100000);
    struct Case {
        const char* name;
        QString note;
        QString shown;             // as it comes out, comparable
        bool rightToLeft = false;  // read from the letters' places, as it reads from the right
    };
    const Case cases[] = {
        {"markup", QStringLiteral("<b>bold</b> & <i>not</i> &amp;"),
         QStringLiteral("<b>bold</b> & <i>not</i> &amp;")},
        {"an image tag on a named pipe", QStringLiteral("<img src=\"%1\">").arg(fifo),
         QStringLiteral("<img src=\"%1\">").arg(fifo)},
        {"a right-to-left override, cut",
         QChar(0x202E) + QStringLiteral("reversed ") + QStringLiteral("x").repeated(400),
         QStringLiteral(" … (410 characters in all)")},
        {"Arabic", QStringLiteral("مرحبا بالعالم، قياس الزمن"),
         QStringLiteral("مرحبا بالعالم، قياس الزمن"), true},
        {"Hebrew", QStringLiteral("שלום עולם מדידה שנייה"), QStringLiteral("שלום עולם מדידה שנייה"),
         true},
        {"emoji", QStringLiteral("timed 🚀 twice 😀 ⏱ end"), QStringLiteral("timed 🚀 twice 😀 ⏱ end")},
        {"Latin's ligatures", QStringLiteral("a fine fifty-fifth office"),
         QStringLiteral("a fine fifty-fifth office")},
        {"combining marks", QStringLiteral("e\u0301te\u0301 n\u0303 a\u0308\u0301"),
         QStringLiteral("e\u0301te\u0301 n\u0303 a\u0308\u0301")},
        {"a million characters", longNote,
         longNote.left(CLabReport::kMaxNoteCharacters) +
             QStringLiteral(" … (1000000 characters in all)")},
    };
    for (const Case& c : cases) {
        Run(kHeavy, 3940);
        ASSERT_TRUE(journal.SetNote(journal.GetRows().size() - 1, c.note.toStdString())) << c.name;
    }
    SaveReport();
    ASSERT_TRUE(prompts.reports.isEmpty()) << prompts.reports.join("; ").toStdString();

    const QString text = PdfText(prompts.path);
    const QString comparable = Comparable(text);
    const QStringList rightToLeft = RightToLeftLines(prompts.path);
    for (const Case& c : cases) {
        EXPECT_TRUE(c.rightToLeft ? rightToLeft.contains(Comparable(c.shown))
                                  : comparable.contains(Comparable(c.shown)))
            << c.name << ": " << c.shown.left(80).toStdString();
    }
    EXPECT_TRUE(HasJoinedArabic(text)) << "Arabic's letters drawn on their own";
    static const QRegularExpression latinLigature(QStringLiteral("[\\x{FB00}-\\x{FB06}]"));
    EXPECT_FALSE(text.contains(latinLigature)) << "Latin's letters given back as a ligature";
}

}  // namespace
