#pragma once

#include <QPixmap>
#include <QWidget>
#include <span>

#include "Plot.h"
#include "Series.h"

class QChart;
class QChartView;
class QLabel;
class QStackedWidget;

// One linearised plot: the points of each line of series, the least-squares line through them,
// and below the chart each line's settings with its slope and intercept. A plot without any line
// of two points says what it needs instead. User-interface thread only.
class CPlotPage : public QWidget {
public:
    CPlotPage(CPlot::Kind kind, QWidget* parent = nullptr);

    CPlot::Kind GetKind() const { return m_kind; }
    // Draws `plot`, built from `series`.
    void Show(const CPlot& plot, std::span<const CSeries> series);
    // True while the page shows a chart with at least one fitted line.
    bool HasChart() const { return m_bHasChart; }
    // The chart with the fits below it, as on the screen.
    QPixmap Picture();

private:
    void ClearChart();
    void AddAxes(const CPlot& plot);
    void AddLine(const CPlotLine& line, const QColor& colour, const QString& name);
    QString LineText(const CPlotLine& line, const QColor& colour, const CSeries& first) const;

    CPlot::Kind m_kind;
    QStackedWidget* m_pStack;  // the chart or the message; owned by the page, as are the rest
    QChartView* m_pChartView;
    QChart* m_pChart;  // owned by m_pChartView
    QWidget* m_pChartPane;
    QLabel* m_pFitText;
    QLabel* m_pMessage;
    bool m_bHasChart = false;
};
