#include <QAbstractAxis>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QPalette>
#include <QTabWidget>

#include "JournalViewFixture.h"
#include "TextContrast.h"

namespace {

QPalette DarkPalette() {
    return {QColor(53, 53, 53), QColor(45, 45, 45)};
}

// A journal with a drawn plot of I against R², in a desktop theme the test chooses.
class JournalViewTheme : public JournalWindowTest {
protected:
    void SetUp() override {
        for (const int position : {20, 60, 100}) {
            const CSetUp setUp{kAllCargo, 1, position, 100.0};
            Run(setUp, FallMs(setUp));
        }
    }
    void TearDown() override { QApplication::setPalette(m_previous); }

    QChartView& View() {
        QWidget* page = Child<QTabWidget>("plotTabs").widget(0);
        return *page->findChild<QChartView*>(QStringLiteral("chartView"));
    }
    QChart& Chart() { return *View().chart(); }

    // The axes' labels and titles against the chart's background as drawn (its most frequent
    // colour: the theme's background is a gradient).
    double AxisContrast() {
        const QRgb background = MostFrequentColour(View().grab().toImage());
        double lowest = 21.0;
        for (const QAbstractAxis* axis : Chart().axes()) {
            lowest = std::min({lowest, ContrastRatio(axis->labelsColor().rgb(), background),
                               ContrastRatio(axis->titleBrush().color().rgb(), background)});
        }
        return lowest;
    }

    QPalette m_previous = QApplication::palette();
};

TEST_F(JournalViewTheme, TheChartIsDarkInADarkThemeAndItsAxesRead) {
    QApplication::setPalette(DarkPalette());
    ShowActive();
    EXPECT_EQ(Chart().theme(), QChart::ChartThemeDark);
    EXPECT_GE(AxisContrast(), 4.5);
    EXPECT_EQ(Window().palette().color(QPalette::Window), QColor(45, 45, 45))
        << "the journal follows the desktop";
    for (QLabel* label : Window().findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty()) {
            EXPECT_TRUE(TextReads(*label));
        }
    }
}

TEST_F(JournalViewTheme, TheChartFollowsAChangeOfTheDesktopsTheme) {
    ShowActive();
    EXPECT_EQ(Chart().theme(), QChart::ChartThemeLight);
    EXPECT_GE(AxisContrast(), 4.5);
    const qsizetype drawn = Chart().series().size();
    ASSERT_GT(drawn, 0);

    QApplication::setPalette(DarkPalette());
    QCoreApplication::processEvents();  // Qt tells the widgets of the change on its event loop
    EXPECT_EQ(Chart().theme(), QChart::ChartThemeDark);
    EXPECT_GE(AxisContrast(), 4.5);
    EXPECT_EQ(Chart().series().size(), drawn) << "the plot is drawn again in the new theme";
}

}  // namespace
