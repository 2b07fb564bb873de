#pragma once

#include <QCoreApplication>
#include <QWidget>

#include "DeferredCall.h"

#include "Journal.h"
#include "Plot.h"

class QChart;
class QChartView;
class QLabel;
class QStackedWidget;
class QTextEdit;

// One linearised plot of the journal: the chart of its lines (CPlotChart), and below it each
// line's settings with its slope and intercept, in a read-only text pane of a few lines that
// scrolls, so that the page keeps its size whatever the journal holds. A plot without any drawn
// line says what it needs instead of showing an empty chart. The chart is drawn only while the page
// is shown, once for any number of changes in a turn of the event loop. It follows the window's
// palette, dark or light, also when the desktop changes it. User-interface thread only.
class CPlotPage : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(CPlotPage)

public:
    // `journal` must outlive the page.
    CPlotPage(CPlot::Kind kind, const CJournal& journal, QWidget* parent = nullptr);

    CPlot::Kind GetKind() const { return m_kind; }
    // The journal's plot changed: the page says at once whether it has a chart, and draws it
    // once the event loop runs if it is shown, or when it is shown next.
    void Changed();
    // True while the page shows a chart with at least one drawn line.
    bool HasChart() const { return m_bHasChart; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void PrepareFitText();
    void Draw();
    void DrawIfStale();

    CPlot::Kind m_kind;
    const CJournal& m_journal;
    QStackedWidget* m_pStack;  // the chart or the message; owned by the page, as are the rest
    QChartView* m_pChartView;
    QChart* m_pChart;  // owned by m_pChartView
    QWidget* m_pChartPane;
    QTextEdit* m_pFitText;
    QLabel* m_pMessage;
    QString m_shownFits;  // the rich text of m_pFitText
    bool m_bHasChart = false;
    bool m_bStale = true;  // the chart is not of the journal's plot as it is
    CDeferredCall m_draw{this, [this] { DrawIfStale(); }};
};
