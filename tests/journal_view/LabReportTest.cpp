// "Save report as PDF...": the document a student hands in, read back as a PDF reader does with
// poppler's tools: its text, its pages, that its plots are vectors, not pictures, and the colour
// of its rows as a reader sees them.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "LabReportFixture.h"

namespace {

// The raster images in the document, one line each after pdfimages' two lines of headings.
int ImageCount(const QString& path) {
    const QStringList lines =
        ToolOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
            .split('\n', Qt::SkipEmptyParts);
    return static_cast<int>(lines.size()) - 2;
}

// A word of a page as poppler finds it, with its box in points from the page's top-left corner.
struct Word {
    QRectF box;
    QString text;
};
// The words of a line of text, from left to right.
using Line = std::vector<Word>;

// The first page's lines of text, from top to bottom.
std::vector<Line> FirstPageLines(const QString& path) {
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" )re"
                       R"re(yMax="([\d.]+)">([^<]*)</word>)re"));
    const QString boxes =
        ToolOutput(QStringLiteral("pdftotext"),
                   {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                    QStringLiteral("1"), QStringLiteral("-bbox"), path, QStringLiteral("-")});
    std::map<long, Line> byTop;  // in hundredths of a point
    for (const QRegularExpressionMatch& found : word.globalMatch(boxes)) {
        const QPointF topLeft(found.captured(1).toDouble(), found.captured(2).toDouble());
        const QPointF bottomRight(found.captured(3).toDouble(), found.captured(4).toDouble());
        byTop[std::lround(topLeft.y() * 100)].push_back(
            {QRectF(topLeft, bottomRight), found.captured(5)});
    }
    std::vector<Line> lines;
    for (auto& [top, line] : byTop) {
        std::sort(line.begin(), line.end(),
                  [](const Word& a, const Word& b) { return a.box.left() < b.box.left(); });
        lines.push_back(line);
    }
    return lines;
}

bool Holds(const Line& line, const QString& text) {
    return std::any_of(line.begin(), line.end(), [&](const Word& w) { return w.text == text; });
}

// A table's rows of runs: the lines from the one holding `heading` to the next one holding `end`
// whose first word is a run's number, by that number. The lines that go on a wrapped cell are
// left out.
std::map<int, Line> RunRows(const std::vector<Line>& lines, const QString& heading,
                            const QString& end) {
    std::map<int, Line> rows;
    auto line =
        std::find_if(lines.begin(), lines.end(), [&](const Line& l) { return Holds(l, heading); });
    for (; line != lines.end() && !Holds(*line, end); ++line) {
        bool number = false;
        const int run = line->front().text.toInt(&number);
        if (number) {
            rows[run] = *line;
        }
    }
    return rows;
}

// The first page as a reader shows it, `kDotsPerPoint` pixels to a point.
constexpr double kDotsPerPoint = 2;
QImage FirstPage(const QString& path, const QDir& folder) {
    const QString base = folder.filePath(QStringLiteral("page"));
    ToolOutput(QStringLiteral("pdftoppm"),
               {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                QStringLiteral("1"), QStringLiteral("-r"), QString::number(72 * kDotsPerPoint),
                QStringLiteral("-png"), QStringLiteral("-singlefile"), path, base});
    return QImage(base + QStringLiteral(".png"));
}

// The grey level (0 black, 255 white) of the darkest pixel within the words of `line`: the
// colour of its text where a letter's stroke covers whole pixels.
int DarkestInk(const QImage& page, const Line& line) {
    int darkest = 255;
    for (const Word& word : line) {
        const QRect pixels =
            QRectF(word.box.topLeft() * kDotsPerPoint, word.box.bottomRight() * kDotsPerPoint)
                .toAlignedRect()
                .adjusted(1, 1, -1, -1)
                .intersected(page.rect());
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                darkest = std::min(darkest, qGray(page.pixel(x, y)));
            }
        }
    }
    return darkest;
}

TEST_F(LabReport, FiveRunsGiveTheSetUpsTablesPlotsAndFormulas) {
    RunFive();
    SaveReport();
    EXPECT_TRUE(prompts.reports.isEmpty()) << prompts.reports.join("; ").toStdString();
    EXPECT_EQ(QStringList{"lab-report.pdf"}, prompts.suggestedNames);
    // Kept where the tests leave their pictures, for the README's page of a report.
    QFile::remove(QStringLiteral("lab-report-five-runs.pdf"));
    QFile::copy(prompts.path, QStringLiteral("lab-report-five-runs.pdf"));

    // Words as a reader copies them: a cell's text that wraps in its column goes on in the
    // next line.
    const QString text = PdfText(prompts.path).simplified();
    const char* expected[] = {
        // Title, date and what the analysis takes.
        "Lab report", "Monday, 9 March 2026 at 10:45", "5 runs, 4 valid, in 3 series", "stopwatch",
        "g = 9.8 m/s²", "4·m0 = 0.8 kg", "I0 = 0.004 kg·m²",
        // The set-up of each series, the runs with their validity, a note, the derived values.
        "The set-up of each series", "1, 2", "light gate t (s)", "validity",
        "cargo changed during the run", "first try, watched the marker", "ε (rad/s²)",
        "I theory (kg·m²)", "difference (%)",
        // The series with means and deviations.
        "means and deviations", "mean t (s)", "std. dev. t (s)",
        // The plot that has a line, its equation and the fit's standard errors; the others'
        // reasons.
        "I against R²", "I = ", "· R² +", "±", "Too few points",
        // The formulas.
        "a = 2h / t²", "ε = a / r", "M = m·r·(g − a)", "I = M / ε", "(n − 1)", "(n − 2)",
        // The uncertainties: of the readings, of each derived value, against theory, the
        // stopwatch's delay, the fit's verdicts and the formulas of the weighted fit.
        "u(h) = 0.005 m", "0.12754 ± 0.00071", "agrees (+1.95 u)",
        "The stopwatch against the light gate", "late by 0.0125 ± 0.0025 s",
        "4·m0 = 0.8 kg lies within 2 u", "χ²/ν =", "u(mean t)", "w = 1 / u²"};
    for (const char* words : expected) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words;
    }
    // The tables with their uncertainties and the stopwatch's delay, the plots, the formulas.
    EXPECT_EQ(4, PageCount(prompts.path)) << text.toStdString();
    EXPECT_EQ(0, ImageCount(prompts.path)) << "the plots are drawn as vectors";
}

// The runs that do not count stay in the report, legible but grey, and every cell of their rows
// is: in the table of runs and in that of their derived values. The others are black.
TEST_F(LabReport, TheRunsThatDoNotCountAreGreyAndTheOthersBlack) {
    RunFive();
    SaveReport();
    const std::vector<Line> lines = FirstPageLines(prompts.path);
    const QImage page = FirstPage(prompts.path, QDir(folder.path()));
    ASSERT_FALSE(page.isNull()) << "the first page was not rendered";

    const std::map<int, Line> runs =
        RunRows(lines, QStringLiteral("validity"), QStringLiteral("derived"));
    std::set<int> counted;
    for (const auto& [run, line] : runs) {
        if (Holds(line, QStringLiteral("valid"))) {
            counted.insert(run);
        }
    }
    ASSERT_EQ(runs.size(), 5u) << "the rows of the table of runs";
    ASSERT_EQ(counted, (std::set<int>{1, 2, 3, 4})) << "the runs that count";

    struct Table {
        const char* name;
        std::map<int, Line> rows;
    };
    const Table tables[] = {
        {"the runs", runs},
        {"the values derived from each run",
         RunRows(lines, QStringLiteral("difference"), QStringLiteral("deviations"))},
    };
    for (const Table& table : tables) {
        EXPECT_EQ(table.rows.size(), 5u) << table.name << ": its rows";
        for (const auto& [run, line] : table.rows) {
            const int ink = DarkestInk(page, line);
            if (counted.count(run) != 0) {
                EXPECT_LT(ink, 64) << table.name << ", run " << run << ": not black";
            } else {
                EXPECT_TRUE(ink >= 96 && ink <= 176)
                    << table.name << ", run " << run << ": not grey but " << ink;
            }
        }
    }
}

TEST_F(LabReport, RunsOverSeveralPagesRepeatTheTablesHeadings) {
    for (int i = 0; i < 120; ++i) {
        const CSetUp setUp{kAllCargo, 1, 20 + (i % 5) * 20, 100.0};
        Run(setUp, FallMs(setUp) + (i % 3) * 10);
    }
    SaveReport();
    const int pages = PageCount(prompts.path);
    EXPECT_GE(pages, 5);
    // Every page but the last few (series, plots, formulas) starts with the runs' headings.
    const QStringList texts = PdfText(prompts.path).split('\f');
    int withHeadings = 0;
    for (const QString& page : texts) {
        withHeadings += page.contains(QStringLiteral("light gate t (s)")) ? 1 : 0;
    }
    EXPECT_GE(withHeadings, 3) << "the runs' table over its pages";
    EXPECT_TRUE(texts.join("").contains(QStringLiteral("120")));
}

// The student's name and class stand under the title of the first page, as plain text; a report
// of a journal that names nobody has no such line.
TEST_F(LabReport, NamesTheStudentAndClassUnderItsTitle) {
    RunFive();
    SaveReport();
    EXPECT_FALSE(PdfText(prompts.path).contains(QStringLiteral("Student:")));

    journal.SetStudent({"Ann <b>Smith</b>, \"Nan\"", "9b"});
    SaveReport();
    EXPECT_TRUE(PdfText(prompts.path)
                    .simplified()
                    .contains(QStringLiteral("cross pendulum Student: Ann <b>Smith</b>, \"Nan\" "
                                             "Class: 9b Kalvex pendulum, made on")))
        << "under the title, before the date";
    const std::vector<Line> lines = FirstPageLines(prompts.path);
    const auto student = std::find_if(lines.begin(), lines.end(), [](const Line& l) {
        return Holds(l, QStringLiteral("Student:"));
    });
    ASSERT_NE(lines.end(), student);
    EXPECT_TRUE(Holds(*(student - 1), QStringLiteral("pendulum"))) << "the line under the title";
}

TEST_F(LabReport, NeedsRunsAndSaysWhyItWasNotWritten) {
    EXPECT_FALSE(Child<QAbstractButton>("saveReport").isEnabled()) << "an empty journal";
    Run(kHeavy, 3940);
    Window().Refresh();
    EXPECT_TRUE(Child<QAbstractButton>("saveReport").isEnabled());

    prompts.path = folder.filePath("no such folder/report.pdf");
    SaveReport();
    ASSERT_EQ(1, prompts.reports.size());
    EXPECT_TRUE(prompts.reports.front().contains(prompts.path));
    EXPECT_FALSE(QFile::exists(prompts.path));

    prompts.path.clear();  // the student cancels
    SaveReport();
    EXPECT_EQ(1, prompts.reports.size());
}

}  // namespace
