// The characters past U+FFFF of a PDF that Qt's writer makes, named in its fonts' maps so that a
// reader copies and searches them: emoji read back by poppler on whichever page they are, the
// writer's own bytes kept with every object where the cross-reference tables say, and the PDF
// left as it was whenever it is not as Qt writes one.

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <optional>
#include <string>

#include "LabReportFixture.h"
#include "PdfTextMap.h"
#include "ReportPrinter.h"

namespace {

// Drawn by Symbola and by DejaVu Sans.
const QString kEmoji = QStringLiteral("rocket 🚀 grin 😀 globe 🌍");
// A character that neither font has, drawn as the box that stands for every such character.
const QString kMissing = QStringLiteral("🧪");

// A one-page PDF of `html` as Qt's writer makes it, with the primers of `map` drawn first when
// `primed`, and the map of its characters past U+FFFF.
struct CPainted {
    CPainted(const QString& html, bool primed) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans")));
        document.documentLayout()->setPaintDevice(&writer);
        document.setHtml(html);
        map.emplace(document);
        QPainter painter(&writer);
        if (primed) {
            map->Prime(painter);
        }
        document.drawContents(&painter);
        painter.end();
        pdf = buffer.data();
    }

    QTextDocument document;
    std::optional<CPdfTextMap> map;
    QByteArray pdf;
};

// The text of each page of `pdf`, as poppler reads it; with `around`, also what is drawn off the
// page, far around it.
QStringList PageTexts(const QByteArray& pdf, bool around = false) {
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("text.pdf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.flush()) {
        ADD_FAILURE() << "the PDF was not written for poppler";
        return {};
    }
    QStringList arguments{file.fileName(), QStringLiteral("-")};
    if (around) {
        constexpr int kFar = 100000;  // points, as the resolution is 72 per inch
        const QString from = QString::number(-kFar);
        const QString size = QString::number(2 * kFar);
        arguments = QStringList{QStringLiteral("-r"), QStringLiteral("72"),
                                QStringLiteral("-x"), from,
                                QStringLiteral("-y"), from,
                                QStringLiteral("-W"), size,
                                QStringLiteral("-H"), size} +
                    arguments;
    }
    QStringList pages = ToolOutput(QStringLiteral("pdftotext"), arguments).split('\f');
    pages.removeLast();  // after the last page's form feed
    return pages;
}

// What is wrong with the cross-reference tables of `pdf`, the last one and each before it: an
// entry that does not point at its object. Poppler rebuilds a broken table without a word, so its
// text alone does not show that another reader finds the objects.
std::optional<std::string> TableFault(const QByteArray& pdf) {
    static const QRegularExpression last(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"));
    static const QRegularExpression previous(QStringLiteral("/Prev\\s+(\\d+)"));
    qsizetype table = last.match(QString::fromLatin1(pdf)).captured(1).toLongLong();
    for (int tables = 0; table > 0; ++tables) {
        if (!pdf.mid(table).startsWith("xref\n")) {
            return "no table at " + std::to_string(table);
        }
        const QList<QByteArray> lines =
            pdf.mid(table, pdf.indexOf("trailer", table) - table).split('\n');
        qlonglong object = 0;
        for (const QByteArray& line : lines.mid(1)) {
            const QList<QByteArray> fields = line.trimmed().split(' ');
            if (fields.size() == 2) {  // a section's first object and count
                object = fields[0].toLongLong();
            } else if (fields.size() == 3) {
                const QByteArray start = QByteArray::number(object) + " 0 obj";
                if (fields[2] == "n" && !pdf.mid(fields[0].toLongLong()).startsWith(start)) {
                    return "object " + std::to_string(object) + " not at its offset";
                }
                ++object;
            }
        }
        const QString trailer = QString::fromLatin1(pdf.mid(table + lines.join('\n').size(), 200));
        table = previous.match(trailer.left(trailer.indexOf(QLatin1String("startxref"))))
                    .captured(1)
                    .toLongLong();
    }
    return std::nullopt;
}

TEST(PdfTextMap, CharactersPastTheBasicPlaneAreReadBack) {
    const CPainted painted(QStringLiteral("<p>%1</p><p>box %2</p>").arg(kEmoji, kMissing), true);
    const QString unnamed = PageTexts(painted.pdf).join('\f');
    ASSERT_TRUE(unnamed.contains(QStringLiteral("rocket"))) << "no text at all";
    EXPECT_FALSE(unnamed.contains(kEmoji)) << "Qt's writer names them itself";

    const std::optional<QByteArray> named = painted.map->Complete(painted.pdf);
    ASSERT_TRUE(named.has_value());
    EXPECT_TRUE(named->startsWith(painted.pdf)) << "the writer's own bytes were changed";
    EXPECT_EQ(std::nullopt, TableFault(*named));
    const QString text = PageTexts(*named).join('\f');
    EXPECT_TRUE(text.contains(kEmoji)) << text.toStdString();
    EXPECT_FALSE(text.contains(kMissing)) << "the box of the characters a font lacks was named";
    EXPECT_EQ(text.simplified(), PageTexts(*named, true).join('\f').simplified())
        << "a primer was left off the page";
}

// The report's printer names them wherever they are: its fonts are those of every page.
TEST(PdfTextMap, TheReportsEmojiAreReadBackOnALaterPage) {
    CReportPrinter printer;
    for (int i = 0; i < 200; ++i) {
        printer.AddHtml(QStringLiteral("<p>line %1</p>").arg(i));
    }
    printer.AddHtml(QStringLiteral("<p>%1</p>").arg(kEmoji));
    const CReportPrinter::Result printed = printer.Print([](int) { return true; });
    ASSERT_FALSE(printed.pdf.isEmpty()) << printed.failure.value_or(QString()).toStdString();
    EXPECT_EQ(std::nullopt, TableFault(printed.pdf));
    const QStringList pages = PageTexts(printed.pdf);
    ASSERT_GT(pages.size(), 1);
    EXPECT_TRUE(pages.first().contains(QStringLiteral("line 0")));
    EXPECT_TRUE(pages.last().contains(kEmoji)) << pages.last().toStdString();
}

TEST(PdfTextMap, APdfNotAsQtWritesOneIsLeftAsItWas) {
    const CPainted primed(QStringLiteral("<p>%1</p>").arg(kEmoji), true);
    const CPainted unprimed(QStringLiteral("<p>%1</p>").arg(kEmoji), false);
    const struct {
        const char* name;
        QByteArray pdf;
    } cases[] = {
        {"not a PDF", "plain text\n"},
        {"cut short", primed.pdf.left(primed.pdf.size() / 2)},
        {"its page not starting with the primers", unprimed.pdf},
        {"named already", primed.map->Complete(primed.pdf).value_or(QByteArray())},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::nullopt, primed.map->Complete(c.pdf)) << c.name;
    }
}

TEST(PdfTextMap, APdfWithNothingToNameStaysTheSame) {
    const CPainted painted(QStringLiteral("<p>fine, and no emoji ⏱</p>"), true);
    EXPECT_EQ(painted.pdf, painted.map->Complete(painted.pdf));
}

}  // namespace
