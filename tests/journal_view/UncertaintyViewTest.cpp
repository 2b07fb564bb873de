// What the journal's window says of its uncertainties: the words of a deviation, a theory's
// place against a fit and the stopwatch's delay; the error bars of a chart; the line on the
// student's reaction; the plots' fits with their theories.

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTabWidget>
#include <QTextEdit>

#include "ErrorBars.h"
#include "JournalViewFixture.h"
#include "LightGate.h"
#include "PlotChart.h"
#include "PlotPage.h"
#include "Rows.h"
#include "UncertaintyText.h"

namespace {

TEST(UncertaintyText, DeviationsAndTheirVerdict) {
    const struct {
        const char* name;
        double deviations;
        QString text;
    } cases[] = {
        {"within, above", 0.66, "agrees (+0.7 u)"},
        {"within, below", -1.74, "agrees (−1.7 u)"},
        {"rounds to nothing", -0.04, "agrees (0.0 u)"},
        {"just within: one more digit at the bound", -1.98, "agrees (−1.98 u)"},
        {"just beyond", 2.03, "differs (+2.03 u)"},
        {"beyond", 3.14, "differs (+3.1 u)"},
        {"far below", -45.3, "differs (−45.3 u)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, CUncertaintyText::Agreement(CAgreement{c.deviations})) << c.name;
    }
    EXPECT_EQ("4·m0 = 0.8 kg lies within 2 u (fit +1.4 u)",
              CUncertaintyText::Theory("4·m0", 0.8, "kg", 0.823, 0.016));
    EXPECT_EQ("I0 = 0.004 kg·m² lies beyond 2 u (fit +3.7 u)",
              CUncertaintyText::Theory("I0", 0.004, "kg·m²", 0.00517, 0.00032));
    EXPECT_EQ("I0 = 0.004 kg·m²", CUncertaintyText::Theory("I0", 0.004, "kg·m²", 0.005, {}))
        << "no uncertainty, no verdict";
}

CStopwatchDelay Delays(const std::vector<double>& delays) {
    return CStopwatchDelay::Of(RowsLateBy(delays));
}

TEST(UncertaintyText, TheStopwatchAgainstTheGate) {
    const struct {
        const char* name;
        CStopwatchDelay delay;
        QString text;
    } cases[] = {
        {"no run to compare",
         {},
         "Your stopwatch against the light gate: no valid run has both times yet; until 3 runs "
         "have both times, u(t) of a stopwatch time is 0.07 s, the typical spread of a stop by "
         "eye."},
        {"two runs", Delays({0.2, 0.3}),
         "Your stopwatch against the light gate: late by 0.250 ± 0.050 s on average over 2 runs, "
         "standard deviation 0.071 s; until 3 runs have both times, u(t) of a stopwatch time is "
         "0.07 s, the typical spread of a stop by eye."},
        {"enough runs", Delays({0.1, 0.2, 0.3, 0.2}),
         "Your stopwatch against the light gate: late by 0.200 ± 0.041 s on average over 4 runs, "
         "standard deviation 0.082 s; so u(t) of a stopwatch time is 0.082 s."},
        {"early", Delays({-0.1, -0.1, -0.1}),
         "Your stopwatch against the light gate: early by 0.1 s on average over 3 runs, standard "
         "deviation 0 s; so u(t) of a stopwatch time is 0.0029 s."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, CUncertaintyText::Delay(
                              c.delay, CUncertainty::Time(TimeSource::Stopwatch, c.delay)))
            << c.name;
    }
}

// Short falls by stopwatch, so that u(I) is a sixth of I: the chart's error bars reach past the
// points, in the line's colour, to ± u(I).
TEST(ErrorBars, ReachToEachPointsUncertaintyInItsLinesColour) {
    std::vector<CJournalRow> rows;
    for (const double weightRadius : {0.05, 0.075}) {
        const double inertia = 0.8 * weightRadius * weightRadius + 0.004;
        const double a = 0.2 * 9.8 / (inertia / (0.04 * 0.04) + 0.2);
        rows.push_back(RowOf(static_cast<int>(rows.size()) + 1, 0.2, 0.04, weightRadius, 0.2,
                             std::sqrt(2.0 * 0.2 / a)));
    }
    const std::vector<CSeries> series = CSeries::Group(rows, TimeSource::Stopwatch);
    const CPlot plot = CPlot::Build(CPlot::Kind::InertiaOverRadiusSquared, series);
    QGraphicsScene scene;
    auto* chart = new QChart;
    scene.addItem(chart);
    CPlotChart::Prepare(*chart);
    chart->setGeometry(QRectF(0, 0, 800, 500));
    CPlotChart::Show(*chart, plot, series);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QImage image(800, 500, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, 800, 500), QRectF(0, 0, 800, 500));
    }
    for (const CPlotPoint& p : plot.GetLines().at(0).points) {
        ASSERT_GT(p.yError, 0.1 * p.y);
        const QPointF centre = chart->mapToPosition(QPointF(p.x, p.y));
        const QPointF top = chart->mapToPosition(QPointF(p.x, p.y + p.yError));
        ASSERT_GT(centre.y() - top.y(), 10.0) << "a bar of more than the point's radius";
        int coloured = 0;
        for (int y = static_cast<int>(top.y()) + 1; y < static_cast<int>(centre.y()) - 4; ++y) {
            const QRgb pixel = image.pixel(static_cast<int>(std::lround(centre.x())), y);
            coloured += std::abs(qBlue(pixel) - qBlue(kFirstLineColour)) < 40 &&
                        std::abs(qRed(pixel) - qRed(kFirstLineColour)) < 40;
        }
        EXPECT_GT(coloured, static_cast<int>(centre.y() - top.y()) - 8)
            << "the bar above the point at R² = " << p.x;
    }
    CPlotChart::Show(*chart, CPlot(CPlot::Kind::InertiaOverRadiusSquared), {});
    const QList<QGraphicsItem*> children = chart->childItems();
    EXPECT_EQ(1,
              std::count_if(children.begin(), children.end(),
                            [](QGraphicsItem* item) { return item->type() == CErrorBars::Type; }))
        << "one item of bars, kept";
}

class UncertaintyWindow : public JournalWindowTest {
protected:
    // A run stopped `delayMs` after the light gate.
    void RunLate(const CSetUp& setUp, int delayMs) {
        const CGateTime gate =
            CLightGate::Measure(ReadingOf(setUp, 1000000), setUp.heightCm / 100.0);
        Run(setUp, static_cast<int>(std::lround(gate.time * 1000.0)) + delayMs);
    }

    QString Reaction() { return Child<QLabel>("reactionTime").text(); }
};

TEST_F(UncertaintyWindow, TheReactionLineFollowsTheRuns) {
    Window().Refresh();
    EXPECT_TRUE(Reaction().contains("no valid run has both times yet")) << Reaction().toStdString();
    for (const int delay : {150, 250, 200}) {
        RunLate(kHeavy, delay);
    }
    Window().Refresh();
    EXPECT_TRUE(
        Reaction().contains("late by 0.200 ± 0.029 s on average over 3 runs, standard "
                            "deviation 0.05 s; so u(t) of a stopwatch time is 0.05 s."))
        << Reaction().toStdString();
    EXPECT_TRUE(Cell(Runs(), 0, CRunTable::kTime).endsWith(" ± 0.05")) << "every run's u(t)";
}

// Five exact falls at five R: the fit's words give its slope ± u, whether 4·m0 and I0 lie
// within 2 u of it, and χ²/ν.
TEST_F(UncertaintyWindow, TheFitSaysWhetherTheTheoryLiesWithinTwoUncertainties) {
    for (const int position : {20, 40, 60, 80, 100}) {
        const CSetUp setUp{kAllCargo, 1, position, 50.0};
        Run(setUp, FallMs(setUp));
    }
    ShowActive();
    auto* page = dynamic_cast<CPlotPage*>(Child<QTabWidget>("plotTabs").widget(0));
    ASSERT_NE(nullptr, page);
    const QString text = page->findChild<QTextEdit*>("fitText")->toPlainText();
    for (const char* words : {"slope 0.8", " ± ", "4·m0 = 0.8 kg lies within 2 u (fit ",
                              "I0 = 0.004 kg·m² lies within 2 u (fit ", "χ²/ν = "}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words << ": " << text.toStdString();
    }
}

}  // namespace
