#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QScatterSeries>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <array>
#include <functional>
#include <ostream>

#include "JournalViewFixture.h"
#include "PlotPage.h"
#include "RowName.h"

namespace {

class JournalViewPlot : public JournalWindowTest {
protected:
    CPlotPage& Page(int index) {
        auto* page = dynamic_cast<CPlotPage*>(Child<QTabWidget>("plotTabs").widget(index));
        EXPECT_NE(nullptr, page);
        return *page;
    }

    template <typename Series>
    std::vector<Series*> SeriesOf(CPlotPage& page) {
        std::vector<Series*> found;
        for (QAbstractSeries* s : page.findChild<QChartView*>("chartView")->chart()->series()) {
            if (auto* typed = qobject_cast<Series*>(s)) {
                found.push_back(typed);
            }
        }
        return found;
    }

    // The words under the chart, as a student reads them.
    static QString FitText(CPlotPage& page) {
        return page.findChild<QTextEdit*>("fitText")->toPlainText();
    }

    static bool ShowsMessage(CPlotPage& page) {
        const auto* message = page.findChild<QLabel*>("plotMessage");
        return page.findChild<QStackedWidget*>()->currentWidget() == message;
    }
};

TEST_F(JournalViewPlot, FiveValidRunsAtDifferentRDrawTheirLineAndSlope) {
    for (const int position : {20, 40, 60, 80, 100}) {
        const CSetUp setUp{kAllCargo, 1, position, 100.0};
        Run(setUp, FallMs(setUp));
    }
    ShowActive();
    CPlotPage& page = Page(0);
    EXPECT_EQ(CPlot::Kind::InertiaOverRadiusSquared, page.GetKind());
    ASSERT_TRUE(page.HasChart());
    EXPECT_FALSE(ShowsMessage(page));
    const std::vector<QScatterSeries*> points = SeriesOf<QScatterSeries>(page);
    ASSERT_EQ(1u, points.size());
    EXPECT_EQ(5, points.front()->count());
    const std::vector<QLineSeries*> lines = SeriesOf<QLineSeries>(page);
    ASSERT_EQ(1u, lines.size()) << "one fitted line";
    ASSERT_EQ(2, lines.front()->count());

    const CLineFit fit = *journal.GetPlot(CPlot::Kind::InertiaOverRadiusSquared).GetLines()[0].fit;
    EXPECT_DOUBLE_EQ(fit.intercept, lines.front()->at(0).y());
    const QString text = FitText(page);
    EXPECT_TRUE(text.contains("slope")) << text.toStdString();
    EXPECT_TRUE(text.contains("±")) << "standard errors from 5 points: " << text.toStdString();
    EXPECT_TRUE(text.contains("4·m0 = 0.8 kg")) << text.toStdString();
    EXPECT_TRUE(text.contains("I0 = 0.004 kg·m²")) << text.toStdString();
    EXPECT_NEAR(0.8, fit.slope, 0.05) << "the model's 4·m0";

    for (const int other : {1, 2}) {
        EXPECT_FALSE(Page(other).HasChart()) << "one point per line, tab " << other;
        EXPECT_TRUE(ShowsMessage(Page(other))) << "tab " << other;
    }
    Child<QTabWidget>("plotTabs").setCurrentIndex(0);
    EXPECT_TRUE(Child<QAbstractButton>("savePlot").isEnabled());
    Child<QTabWidget>("plotTabs").setCurrentIndex(1);
    EXPECT_FALSE(Child<QAbstractButton>("savePlot").isEnabled());
}

struct TooFewCase {
    const char* name;
    std::function<void(CJournal&)> fill;
    std::array<bool, 3> charts;  // I against R², ε against M, h against t²
};

void PrintTo(const TooFewCase& c, std::ostream* os) {
    *os << c.name;
}

const TooFewCase kTooFewCases[] = {
    {"empty", [](CJournal&) {}, {false, false, false}},
    {"one valid run",
     [](CJournal& journal) { RecordRun(journal, kHeavy, 4000); },
     {false, false, false}},
    {"repeats of one set-up",
     [](CJournal& journal) {
         RecordRun(journal, kHeavy, 4000);
         RecordRun(journal, kHeavy, 4010);
     },
     {false, false, false}},
    {"invalid runs only",
     [](CJournal& journal) {
         for (const int position : {20, 60}) {
             journal.OnNewExperiment();
             journal.OnStart();
             journal.OnCargoToggled();
             journal.OnStop(ReadingOf({kAllCargo, 1, position, 100.0}, 4000));
         }
     },
     {false, false, false}},
    // One cargo on one pulley gives nearly one M at every height.
    {"one set-up at three heights",
     [](CJournal& journal) {
         for (const double heightCm : {50.0, 100.0, 150.0}) {
             const CSetUp setUp{kAllCargo, 1, 20, heightCm};
             RecordRun(journal, setUp, FallMs(setUp));
         }
     },
     {false, false, true}},
};

class JournalViewPlotTooFew : public JournalViewPlot,
                              public testing::WithParamInterface<TooFewCase> {};

TEST_P(JournalViewPlotTooFew, TooFewPointsSayWhatThePlotNeeds) {
    const TooFewCase& c = GetParam();
    journal = CJournal();
    c.fill(journal);
    Window().Refresh();
    for (int tab = 0; tab < 3; ++tab) {
        const bool chart = c.charts[static_cast<std::size_t>(tab)];
        EXPECT_EQ(chart, Page(tab).HasChart()) << "tab " << tab;
        EXPECT_EQ(!chart, ShowsMessage(Page(tab))) << "tab " << tab;
    }
    EXPECT_TRUE(Page(0).findChild<QLabel*>("plotMessage")->text().contains("Too few"));
    Child<QTabWidget>("plotTabs").setCurrentIndex(0);
    EXPECT_FALSE(Child<QAbstractButton>("savePlot").isEnabled());
}

INSTANTIATE_TEST_SUITE_P(, JournalViewPlotTooFew, testing::ValuesIn(kTooFewCases), RowNamed());

struct TabCase {
    const char* name;
    int tab;
    std::size_t lines;
    const char* fitWords;
    bool onePoints;  // lines of a single series
};

void PrintTo(const TabCase& p, std::ostream* os) {
    *os << p.name;
}

const TabCase kTabCases[] = {
    {"I against R²", 0, 2, "4·m0", true},
    {"ε against M", 1, 2, "so I =", false},
    {"h against t²", 2, 1, "so a =", true},
};

class JournalViewPlotOfTab : public JournalViewPlot, public testing::WithParamInterface<TabCase> {};

TEST_P(JournalViewPlotOfTab, EachPlotDrawsItsOwnLines) {
    const TabCase& p = GetParam();
    // Heights 0.5, 1 and 1.5 m with one set-up: a line of h against t²; two cargoes at each of
    // two R: two lines of ε against M.
    for (const double heightCm : {50.0, 100.0, 150.0}) {
        const CSetUp setUp{kAllCargo, 1, 20, heightCm};
        Run(setUp, FallMs(setUp));
    }
    for (const int position : {20, 60}) {
        const CSetUp setUp{kCargo20, 1, position, 100.0};
        Run(setUp, FallMs(setUp));
    }
    const CSetUp heavyFar{kAllCargo, 1, 60, 100.0};
    Run(heavyFar, FallMs(heavyFar));
    ShowActive();
    Child<QTabWidget>("plotTabs").setCurrentIndex(p.tab);  // a chart is drawn when shown
    CPlotPage& page = Page(p.tab);
    ASSERT_TRUE(page.HasChart());
    EXPECT_EQ(p.lines, SeriesOf<QLineSeries>(page).size());
    const QString text = FitText(page);
    EXPECT_TRUE(text.contains(p.fitWords)) << text.toStdString();
    EXPECT_EQ(p.onePoints, text.contains("One point, no line"));
    const auto axes = page.findChild<QChartView*>("chartView")->chart()->axes();
    ASSERT_EQ(2, axes.size());
    EXPECT_TRUE(axes[0]->titleText().contains("(")) << "x axis with its unit: ";
    EXPECT_TRUE(axes[1]->titleText().contains("(")) << "y axis with its unit: ";
}

INSTANTIATE_TEST_SUITE_P(, JournalViewPlotOfTab, testing::ValuesIn(kTabCases), RowNamed());

}  // namespace
