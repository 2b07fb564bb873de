#pragma once

#include <QWidget>
#include <optional>
#include <span>
#include <vector>

#include "Plot.h"
#include "Series.h"

class QChart;
class QChartView;
class QLabel;
class QStackedWidget;

// One linearised plot: the chart of its lines (CPlotChart), and below it each line's settings
// with its slope and intercept. A plot without any drawn line says what it needs instead of
// showing an empty chart. The chart follows the window's palette, dark or light, also when the
// desktop changes it. User-interface thread only.
class CPlotPage : public QWidget {
public:
    CPlotPage(CPlot::Kind kind, QWidget* parent = nullptr);

    CPlot::Kind GetKind() const { return m_kind; }
    // Draws `plot`, built from `series`.
    void Show(const CPlot& plot, std::span<const CSeries> series);
    // True while the page shows a chart with at least one drawn line.
    bool HasChart() const { return m_bHasChart; }

protected:
    void changeEvent(QEvent* event) override;

private:
    CPlot::Kind m_kind;
    QStackedWidget* m_pStack;  // the chart or the message; owned by the page, as are the rest
    QChartView* m_pChartView;
    QChart* m_pChart;  // owned by m_pChartView
    QWidget* m_pChartPane;
    QLabel* m_pFitText;
    QLabel* m_pMessage;
    bool m_bHasChart = false;
    std::optional<CPlot> m_shownPlot;  // and its series: drawn again in a new theme
    std::vector<CSeries> m_shownSeries;
};
