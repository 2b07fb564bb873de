// What a chart shows of a plot however big the journal: its lines, their points and fits, as
// it changes from one plot to the next.

#include <gtest/gtest.h>

#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTextDocument>
#include <cmath>
#include <ostream>
#include <vector>

#include "PlotChart.h"
#include "RowName.h"
#include "Rows.h"

namespace {

// Exact falls from rest, a series each: `lines` lines of I against R², each of two R at height
// h, and `points` heights of h against t² at R = 0.05 m.
std::vector<CJournalRow> Falls(int lines, int points) {
    const auto fall = [](double weightRadius, double height) {
        const double inertia = 0.8 * weightRadius * weightRadius + 0.004;
        const double a = 0.2 * 9.8 / (inertia / (0.02 * 0.02) + 0.2);
        return std::sqrt(2.0 * height / a);
    };
    std::vector<CJournalRow> rows;
    const auto add = [&rows, &fall](double weightRadius, double height) {
        rows.push_back(RowOf(static_cast<int>(rows.size()) + 1, 0.2, 0.02, weightRadius, height,
                             fall(weightRadius, height)));
    };
    for (int i = 0; i < lines; ++i) {
        for (const double weightRadius : {0.05, 0.15}) {
            add(weightRadius, 0.5 + 0.01 * i);
        }
    }
    for (int i = 0; i < points; ++i) {
        add(0.05, 1.0 + 0.01 * i);
    }
    return rows;
}

template <typename Series>
std::vector<Series*> SeriesOf(const QChart& chart) {
    std::vector<Series*> found;
    for (QAbstractSeries* s : chart.series()) {
        if (auto* typed = qobject_cast<Series*>(s)) {
            found.push_back(typed);
        }
    }
    return found;
}

QString PlainFits(const CPlot& plot, const std::vector<CSeries>& series) {
    QTextDocument document;
    document.setHtml(CPlotChart::FitHtml(plot, series));
    return document.toPlainText();
}

struct ChartCase {
    const char* name;
    int lines;
    int points;
    CPlot::Kind kind;
    std::size_t shownLines;
    qsizetype pointsOfFirst;
    const char* leftOut;  // words on what the chart leaves out; nullptr for none
};

void PrintTo(const ChartCase& c, std::ostream* os) {
    *os << c.name;
}

const ChartCase kChartCases[] = {
    {"eight lines", 8, 0, CPlot::Kind::InertiaOverRadiusSquared, 8, 2, nullptr},
    {"twenty lines", 20, 0, CPlot::Kind::InertiaOverRadiusSquared, 8, 2,
     "The chart shows 8 of the plot's 20 lines, those with a fit first."},
    {"25 heights", 0, 25, CPlot::Kind::HeightOverTimeSquared, 1, 25, nullptr},
    {"60 heights", 0, 60, CPlot::Kind::HeightOverTimeSquared, 1, 25,
     "A line of more than 25 points shows 25 of them, spread over it; its fit is of them "
     "all."},
};

class PlotChartOfLines : public testing::TestWithParam<ChartCase> {};

TEST_P(PlotChartOfLines, AtMostOneLineForEachColourAndAFewPointsOfEach) {
    const ChartCase& c = GetParam();
    const std::vector<CSeries> series =
        CSeries::Group(Falls(c.lines, c.points), TimeSource::Stopwatch);
    const CPlot plot = CPlot::Build(c.kind, series);
    QChart chart;
    CPlotChart::Show(chart, plot, series);
    const std::vector<QScatterSeries*> points = SeriesOf<QScatterSeries>(chart);
    ASSERT_EQ(c.shownLines, points.size());
    EXPECT_EQ(c.shownLines, SeriesOf<QLineSeries>(chart).size()) << "fits";
    EXPECT_EQ(c.pointsOfFirst, points.front()->count());
    const CPlotLine& first = plot.GetLines().front();
    EXPECT_EQ(first.points.back().x, points.front()->points().back().x())
        << "the last point among those shown";
    const QString fits = PlainFits(plot, series);
    EXPECT_EQ(static_cast<qsizetype>(c.shownLines), fits.count(QStringLiteral("slope ")))
        << "a fit for each line shown";
    if (c.leftOut != nullptr) {
        EXPECT_TRUE(fits.contains(QString::fromUtf8(c.leftOut))) << fits.toStdString();
    } else {
        EXPECT_FALSE(fits.contains(QStringLiteral("The chart shows")) ||
                     fits.contains(QStringLiteral("of them all")))
            << fits.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(, PlotChartOfLines, testing::ValuesIn(kChartCases), RowNamed());

// A chart shown one plot after another keeps the chart series it can use and gives them the
// new points; it shows exactly the new plot's lines, never one of the last.
TEST(PlotChart, AChartFollowsThePlotsItIsGivenInTurn) {
    QChart chart;
    for (const int lines : {3, 8, 2, 20, 1}) {
        const std::vector<CSeries> series = CSeries::Group(Falls(lines, 0), TimeSource::Stopwatch);
        const CPlot plot = CPlot::Build(CPlot::Kind::InertiaOverRadiusSquared, series);
        CPlotChart::Show(chart, plot, series);
        const std::vector<QScatterSeries*> points = SeriesOf<QScatterSeries>(chart);
        const std::vector<QLineSeries*> fits = SeriesOf<QLineSeries>(chart);
        const std::size_t expected = std::min<std::size_t>(static_cast<std::size_t>(lines), 8);
        ASSERT_EQ(expected, points.size()) << lines << " lines";
        ASSERT_EQ(expected, fits.size()) << lines << " lines";
        for (std::size_t i = 0; i < expected; ++i) {
            const CPlotLine& line = plot.GetLines()[i];
            EXPECT_EQ(CPlotChart::Colour(i), points[i]->color()) << lines << " lines, line " << i;
            EXPECT_EQ(line.points.front().y, points[i]->points().front().y())
                << lines << " lines, line " << i;
            EXPECT_DOUBLE_EQ(line.fit->intercept, fits[i]->points().front().y())
                << lines << " lines, line " << i;
        }
        EXPECT_EQ(2, chart.axes().size()) << lines << " lines";
    }
}

}  // namespace
