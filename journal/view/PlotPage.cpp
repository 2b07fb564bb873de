#include "PlotPage.h"

#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "PlotChart.h"
#include "PlotText.h"

namespace {
// Pixels: enough for the axes and a few grid lines, so that the journal fits a laptop's screen.
constexpr int kMinChartHeight = 160;
}  // namespace

CPlotPage::CPlotPage(CPlot::Kind kind, QWidget* parent)
    : QWidget(parent),
      m_kind(kind),
      m_pStack(new QStackedWidget(this)),
      // Made with its chart: a view made without one makes a chart of its own, which setChart
      // would let go of without deleting it.
      m_pChartView(new QChartView(new QChart)),
      m_pChart(m_pChartView->chart()),
      m_pChartPane(new QWidget),
      m_pFitText(new QLabel),
      m_pMessage(new QLabel) {
    CPlotChart::Prepare(*m_pChart);
    CPlotChart::FollowPalette(*m_pChart, palette());
    m_pChartView->setRenderHint(QPainter::Antialiasing);
    m_pChartView->setObjectName(QStringLiteral("chartView"));
    m_pChartView->setAccessibleName(CPlotText::Title(kind));
    m_pChartView->setMinimumHeight(kMinChartHeight);
    m_pFitText->setObjectName(QStringLiteral("fitText"));
    m_pFitText->setTextFormat(Qt::RichText);
    m_pFitText->setWordWrap(true);
    m_pFitText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_pMessage->setObjectName(QStringLiteral("plotMessage"));
    m_pMessage->setWordWrap(true);
    m_pMessage->setAlignment(Qt::AlignCenter);
    m_pMessage->setText(CPlotText::TooFewPoints(kind));

    auto* pane = new QVBoxLayout(m_pChartPane);
    pane->setContentsMargins(0, 0, 0, 0);
    pane->addWidget(m_pChartView, 1);
    pane->addWidget(m_pFitText);
    m_pStack->addWidget(m_pChartPane);
    m_pStack->addWidget(m_pMessage);
    m_pStack->setCurrentWidget(m_pMessage);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pStack);
}

void CPlotPage::Show(const CPlot& plot, std::span<const CSeries> series) {
    m_shownPlot = plot;
    m_shownSeries.assign(series.begin(), series.end());
    CPlotChart::Show(*m_pChart, plot, series);
    m_bHasChart = CPlotChart::AnyDrawn(plot);
    m_pFitText->setText(m_bHasChart ? CPlotChart::FitHtml(plot, series) : QString());
    m_pStack->setCurrentWidget(m_bHasChart ? m_pChartPane : m_pMessage);
}

void CPlotPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::PaletteChange) {
        return;
    }
    CPlotChart::FollowPalette(*m_pChart, palette());
    if (m_shownPlot) {
        CPlotChart::Show(*m_pChart, *m_shownPlot, m_shownSeries);
    }
}
