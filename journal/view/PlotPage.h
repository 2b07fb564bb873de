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
// and below the chart each line's settings with its slope and intercept. A line is drawn only
// through points whose x spread over at least 1 % of their size; a plot without any such line
// says what it needs instead of showing an empty chart. User-interface thread only.
class CPlotPage : public QWidget {
public:
    enum class LineState {
        Drawn,     // points and the fitted line
        OnePoint,  // a point alone
        TooClose,  // points whose x are too close together for the fit to mean anything
    };

    CPlotPage(CPlot::Kind kind, QWidget* parent = nullptr);

    static LineState StateOf(const CPlotLine& line);

    CPlot::Kind GetKind() const { return m_kind; }
    // Draws `plot`, built from `series`.
    void Show(const CPlot& plot, std::span<const CSeries> series);
    // True while the page shows a chart with at least one drawn line.
    bool HasChart() const { return m_bHasChart; }
    // The chart with the fits below it, as on the screen.
    QPixmap Picture();

private:
    void ClearChart();
    void AddAxes(const CPlot& plot);
    void AddLine(const CPlotLine& line, const QColor& colour, const QString& name, bool withFit);

    CPlot::Kind m_kind;
    QStackedWidget* m_pStack;  // the chart or the message; owned by the page, as are the rest
    QChartView* m_pChartView;
    QChart* m_pChart;  // owned by m_pChartView
    QWidget* m_pChartPane;
    QLabel* m_pFitText;
    QLabel* m_pMessage;
    bool m_bHasChart = false;
};
