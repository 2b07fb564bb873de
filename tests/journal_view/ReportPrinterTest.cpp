// The report's pages: a page break never parts a plot from its title and legend nor a table's
// headings from its first row, wherever the text before them ends; and the paper that the
// locale's territory uses. Read back from the PDF with poppler's tools, as a reader does.

#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>

#include "LabReportFixture.h"
#include "ReportPaper.h"
#include "ReportPlots.h"
#include "ReportPrinter.h"
#include "RowName.h"

namespace {

// Enough lines of text before the group that the sweep over them puts its start on every height
// of the first page and past it.
constexpr int kMostLines = 90;

QString Filler(int lines) {
    QString html;
    for (int i = 0; i < lines; ++i) {
        html += QStringLiteral("<p>filler %1</p>").arg(i);
    }
    return html;
}

QPicture Frame() {
    QPicture picture;
    QPainter painter(&picture);
    painter.drawRect(QRectF(QPointF(0, 0), CReportPlots::kSize));
    painter.end();
    return picture;
}

// The page (from 0) of the text of `pages` that holds `text`, or -1.
int PageOf(const QStringList& pages, const QString& text) {
    for (int page = 0; page < pages.size(); ++page) {
        if (pages[page].contains(text)) {
            return page;
        }
    }
    return -1;
}

class ReportPages : public testing::Test {
protected:
    // The text of each page of `printer`'s document.
    QStringList Pages(const CReportPrinter& printer) {
        const CReportPrinter::Result result = printer.Print([](int) { return true; });
        EXPECT_FALSE(result.failure) << result.failure->toStdString();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(result.pdf) == result.pdf.size());
        file.close();
        return PdfText(path).split('\f');
    }

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pages.pdf"));
};

// However many lines come before it, a plot's title, the plot and its legend share a page; so it
// crosses into the next page for some of them.
TEST_F(ReportPages, APlotStaysWithItsTitleAndLegend) {
    int crossed = 0;
    for (int lines = 0; lines <= kMostLines; lines += 3) {
        CReportPrinter printer;
        printer.AddHtml(Filler(lines));
        printer.AddPlot(QStringLiteral("<h3>The plot's title</h3>"), Frame(),
                        QStringLiteral("<p>The plot's legend,<br>in two lines</p>"));
        printer.AddHtml(QStringLiteral("<p>after</p>"));
        const QStringList pages = Pages(printer);
        const int title = PageOf(pages, QStringLiteral("The plot's title"));
        EXPECT_EQ(title, PageOf(pages, QStringLiteral("in two lines"))) << lines << " lines before";
        crossed += title > 0 ? 1 : 0;
    }
    EXPECT_GT(crossed, 0) << "no plot went over to a second page";
}

// However many lines come before it, a table's headings never end a page without a row under
// them.
TEST_F(ReportPages, ATablesHeadingsStayWithItsFirstRow) {
    int crossed = 0;
    for (int lines = 0; lines <= kMostLines; lines += 2) {
        CReportPrinter printer;
        printer.AddHtml(Filler(lines) +
                        QStringLiteral("<table border=\"1\"><thead><tr><th>the heading</th></tr>"
                                       "</thead><tbody><tr><td>the first row</td></tr><tr><td>"
                                       "the second row</td></tr></tbody></table>"));
        const QStringList pages = Pages(printer);
        const int heading = PageOf(pages, QStringLiteral("the heading"));
        EXPECT_EQ(heading, PageOf(pages, QStringLiteral("the first row")))
            << lines << " lines before";
        crossed += heading > 0 ? 1 : 0;
    }
    EXPECT_GT(crossed, 0) << "no table went over to a second page";
}

TEST_F(ReportPages, AreOfThePaperChosen) {
    for (const auto& [paper, size] :
         {std::pair{QPageSize::A4, "(A4)"}, {QPageSize::Letter, "(letter)"}}) {
        CReportPrinter printer;
        printer.SetPaper(paper);
        printer.AddHtml(QStringLiteral("<p>text</p>"));
        Pages(printer);
        EXPECT_TRUE(ToolOutput(QStringLiteral("pdfinfo"), {path}).contains(QString::fromUtf8(size)))
            << size;
    }
}

struct PaperCase {
    const char* name;
    const char* locale;
    QPageSize::PageSizeId paper;
};

void PrintTo(const PaperCase& c, std::ostream* os) {
    *os << c.name;
}

const PaperCase kPaperCases[] = {
    {"the C locale", "C", QPageSize::A4},
    {"the United States", "en_US", QPageSize::Letter},
    {"Canada in English", "en_CA", QPageSize::Letter},
    {"Canada in French", "fr_CA", QPageSize::Letter},
    {"Mexico", "es_MX", QPageSize::Letter},
    {"Chile", "es_CL", QPageSize::Letter},
    {"Colombia", "es_CO", QPageSize::Letter},
    {"Venezuela", "es_VE", QPageSize::Letter},
    {"the Philippines", "fil_PH", QPageSize::Letter},
    {"Puerto Rico", "es_PR", QPageSize::Letter},
    {"Belize", "en_BZ", QPageSize::Letter},
    {"the United Kingdom", "en_GB", QPageSize::A4},
    {"Australia", "en_AU", QPageSize::A4},
    {"Spain", "es_ES", QPageSize::A4},
    {"Argentina", "es_AR", QPageSize::A4},
    {"Brazil", "pt_BR", QPageSize::A4},
    {"Germany", "de_DE", QPageSize::A4},
    {"Japan", "ja_JP", QPageSize::A4},
};

class ReportPaper : public testing::TestWithParam<PaperCase> {};

// Letter where the territory uses it, A4 elsewhere: the territory decides, not the language.
TEST_P(ReportPaper, IsTheTerritorysOwn) {
    EXPECT_EQ(GetParam().paper, CReportPaper::For(QLocale(QString::fromLatin1(GetParam().locale))));
}

INSTANTIATE_TEST_SUITE_P(, ReportPaper, testing::ValuesIn(kPaperCases), RowNamed());

}  // namespace
