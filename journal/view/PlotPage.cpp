#include "PlotPage.h"

#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "PlotChart.h"
#include "PlotText.h"

namespace {
// Pixels: enough for the axes and a few grid lines, so that the journal fits a laptop's screen.
constexpr int kMinChartHeight = 160;
// Lines of text the fits' pane shows before it scrolls. Its height is fixed, so that a change of
// the fits never resizes the chart, which Qt Charts takes long to lay out again.
constexpr int kFitLines = 4;
}  // namespace

CPlotPage::CPlotPage(CPlot::Kind kind, const CJournal& journal, QWidget* parent)
    : QWidget(parent),
      m_kind(kind),
      m_journal(journal),
      m_pStack(new QStackedWidget(this)),
      // Made with its chart: a view made without one makes a chart of its own, which setChart
      // would let go of without deleting it.
      m_pChartView(new QChartView(new QChart)),
      m_pChart(m_pChartView->chart()),
      m_pChartPane(new QWidget),
      m_pFitText(new QTextEdit),
      m_pMessage(new QLabel) {
    CPlotChart::Prepare(*m_pChart);
    CPlotChart::FollowPalette(*m_pChart, palette());
    m_pChartView->setRenderHint(QPainter::Antialiasing);
    m_pChartView->setObjectName(QStringLiteral("chartView"));
    m_pChartView->setAccessibleName(CPlotText::Title(kind));
    m_pChartView->setMinimumHeight(kMinChartHeight);
    m_pMessage->setObjectName(QStringLiteral("plotMessage"));
    m_pMessage->setTextFormat(Qt::PlainText);
    m_pMessage->setWordWrap(true);
    // Room for the message's lines however far the splitter is drawn and however large the
    // desktop's font: a wrapped label asks for no height of its own.
    constexpr int kMessageLines = 4;
    m_pMessage->setMinimumHeight(m_pMessage->fontMetrics().lineSpacing() * kMessageLines);
    m_pMessage->setAlignment(Qt::AlignCenter);
    m_pMessage->setText(CPlotText::TooFewPoints(kind));

    auto* pane = new QVBoxLayout(m_pChartPane);
    pane->setContentsMargins(0, 0, 0, 0);
    pane->addWidget(m_pChartView, 1);
    PrepareFitText();
    pane->addWidget(m_pFitText);
    m_pStack->addWidget(m_pChartPane);
    m_pStack->addWidget(m_pMessage);
    m_pStack->setCurrentWidget(m_pMessage);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pStack);
    Changed();
}

void CPlotPage::PrepareFitText() {
    m_pFitText->setObjectName(QStringLiteral("fitText"));
    m_pFitText->setAccessibleName(tr("Fitted lines"));
    // Rich text of the page's own making, with the names and numbers in it escaped.
    m_pFitText->setAcceptRichText(false);
    m_pFitText->setReadOnly(true);
    m_pFitText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_pFitText->setFrameShape(QFrame::NoFrame);
    // In the window's colours, as words under the chart rather than a field to type in.
    m_pFitText->viewport()->setBackgroundRole(QPalette::Window);
    m_pFitText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int margins = 2 * static_cast<int>(m_pFitText->document()->documentMargin());
    m_pFitText->setFixedHeight(m_pFitText->fontMetrics().lineSpacing() * kFitLines + margins);
}

void CPlotPage::Changed() {
    m_bHasChart = CPlotChart::AnyDrawn(m_journal.GetPlot(m_kind));
    m_pStack->setCurrentWidget(m_bHasChart ? m_pChartPane : m_pMessage);
    m_bStale = true;
    if (isVisible()) {
        m_draw.Request();
    }
}

void CPlotPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_bStale) {
        Draw();
    }
}

void CPlotPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::PaletteChange) {
        return;
    }
    // A theme sets the colours of what is shown: the lines are drawn again in theirs.
    CPlotChart::FollowPalette(*m_pChart, palette());
    m_bStale = true;
    if (isVisible()) {
        Draw();
    }
}

void CPlotPage::DrawIfStale() {
    if (m_bStale && isVisible()) {
        Draw();
    }
}

void CPlotPage::Draw() {
    const CPlot& plot = m_journal.GetPlot(m_kind);
    CPlotChart::Show(*m_pChart, plot, m_journal.GetSeries());
    const QString fits = m_bHasChart ? CPlotChart::FitHtml(plot, m_journal.GetSeries()) : QString();
    // Laid out anew only when it changed: a run often changes no fit that the page shows.
    if (fits != m_shownFits) {
        m_shownFits = fits;
        m_pFitText->setHtml(fits);
    }
    m_bStale = false;
}
