#include "PlotPage.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QLabel>
#include <QLineSeries>
#include <QScatterSeries>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>

#include "PlotText.h"

namespace {
// Distinct on white and for the common kinds of colour blindness.
constexpr std::array<QRgb, 8> kColours = {0x1f77b4, 0xd62728, 0x2ca02c, 0xff7f0e,
                                          0x9467bd, 0x8c564b, 0xe377c2, 0x17becf};
constexpr qreal kMarkerSize = 9.0;  // pixels
constexpr int kLineWidth = 2;       // pixels
constexpr double kMargin = 0.05;    // of an axis's span, beyond the farthest point

constexpr int kMinChartHeight = 240;  // pixels
// A line is drawn only when its points spread over at least this share of their largest |x|:
// closer together, as M is for one cargo on one pulley at several heights, the fit is dominated
// by the last digits of the times and its slope means nothing.
constexpr double kMinSpread = 0.01;

struct CRange {
    double low = 0.0;
    double high = 0.0;

    void Include(double value) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
};

CRange XRangeOf(const CPlotLine& line) {
    CRange x{line.points.front().x, line.points.front().x};
    for (const CPlotPoint& p : line.points) {
        x.Include(p.x);
    }
    return x;
}

// The points of every line, the drawn lines over [0, their last x], and the origin: all three
// plots are of quantities that are 0 together in theory, so the intercept is worth seeing.
std::array<CRange, 2> RangesOf(const CPlot& plot) {
    CRange x;
    CRange y;
    for (const CPlotLine& line : plot.GetLines()) {
        for (const CPlotPoint& p : line.points) {
            x.Include(p.x);
            y.Include(p.y);
        }
        if (CPlotPage::StateOf(line) == CPlotPage::LineState::Drawn) {
            const double last = XRangeOf(line).high;
            y.Include(line.fit->intercept);
            y.Include(line.fit->intercept + line.fit->slope * last);
        }
    }
    return {x, y};
}

QValueAxis* AxisOver(CRange range, const QString& title) {
    const double span = range.high > range.low ? range.high - range.low : 1.0;
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setRange(range.low < 0.0 ? range.low - kMargin * span : 0.0, range.high + kMargin * span);
    axis->applyNiceNumbers();
    axis->setLabelFormat(QStringLiteral("%.3g"));
    return axis;
}

bool AnyDrawn(const CPlot& plot) {
    return std::any_of(plot.GetLines().begin(), plot.GetLines().end(), [](const CPlotLine& line) {
        return CPlotPage::StateOf(line) == CPlotPage::LineState::Drawn;
    });
}

// The text under the chart: a line for each drawn line with its fit, then the lines without one.
struct CFitSummary {
    QStringList drawn;     // swatch, name and fit of each
    QStringList onePoint;  // swatch and name of each
    QStringList tooClose;

    QString Html(const QString& xAxis) const {
        QStringList lines = drawn;
        if (!onePoint.isEmpty()) {
            lines << QStringLiteral("One point, no line: ") + onePoint.join(QStringLiteral(", "));
        }
        if (!tooClose.isEmpty()) {
            lines << QStringLiteral("Points too close together in %1 for a line: ")
                             .arg(xAxis.toHtmlEscaped()) +
                         tooClose.join(QStringLiteral(", "));
        }
        return lines.join(QStringLiteral("<br>"));
    }
};

QString Swatch(const QColor& colour, const QString& name) {
    return QStringLiteral("<span style=\"color:%1\">■</span> %2")
        .arg(colour.name(), name.toHtmlEscaped());
}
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
    m_pChart->setAnimationOptions(QChart::NoAnimation);
    m_pChart->legend()->hide();  // the fit text below names the lines in their colours
    m_pChart->setBackgroundRoundness(0.0);
    m_pChart->setMargins(QMargins(4, 4, 12, 4));
    m_pChart->layout()->setContentsMargins(0, 0, 0, 0);
    m_pChartView->setRenderHint(QPainter::Antialiasing);
    m_pChartView->setObjectName(QStringLiteral("chartView"));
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
    ClearChart();
    m_bHasChart = AnyDrawn(plot);
    if (!m_bHasChart) {
        m_pFitText->clear();
        m_pStack->setCurrentWidget(m_pMessage);
        return;
    }
    AddAxes(plot);
    CFitSummary summary;
    for (std::size_t i = 0; i < plot.GetLines().size(); ++i) {
        const CPlotLine& line = plot.GetLines()[i];
        const CSeries& first = series[line.series.front()];
        const QColor colour(kColours[i % kColours.size()]);
        const QString name = CPlotText::LineName(m_kind, first);
        const LineState state = StateOf(line);
        AddLine(line, colour, name, state == LineState::Drawn);
        if (state == LineState::Drawn) {
            summary.drawn << Swatch(colour, name) + ": " +
                                 CPlotText::Fit(m_kind, *line.fit, first).toHtmlEscaped();
        } else {
            (state == LineState::OnePoint ? summary.onePoint : summary.tooClose)
                << Swatch(colour, name);
        }
    }
    m_pFitText->setText(summary.Html(CPlotText::XAxis(m_kind)));
    m_pStack->setCurrentWidget(m_pChartPane);
}

CPlotPage::LineState CPlotPage::StateOf(const CPlotLine& line) {
    if (line.points.size() < 2) {
        return LineState::OnePoint;
    }
    const CRange x = XRangeOf(line);
    const double largest = std::max(std::abs(x.low), std::abs(x.high));
    if (!line.fit || !(x.high - x.low >= kMinSpread * largest)) {
        return LineState::TooClose;
    }
    return LineState::Drawn;
}

QPixmap CPlotPage::Picture() {
    return m_pChartPane->grab();
}

void CPlotPage::ClearChart() {
    m_pChart->removeAllSeries();
    for (QAbstractAxis* axis : m_pChart->axes()) {
        m_pChart->removeAxis(axis);
        delete axis;
    }
}

void CPlotPage::AddAxes(const CPlot& plot) {
    const std::array<CRange, 2> ranges = RangesOf(plot);
    m_pChart->addAxis(AxisOver(ranges[0], CPlotText::XAxis(m_kind)), Qt::AlignBottom);
    m_pChart->addAxis(AxisOver(ranges[1], CPlotText::YAxis(m_kind)), Qt::AlignLeft);
}

void CPlotPage::AddLine(const CPlotLine& line, const QColor& colour, const QString& name,
                        bool withFit) {
    auto* points = new QScatterSeries;
    points->setName(name);
    points->setColor(colour);
    points->setBorderColor(colour);
    points->setMarkerSize(kMarkerSize);
    for (const CPlotPoint& p : line.points) {
        points->append(p.x, p.y);
    }
    std::vector<QAbstractSeries*> added = {points};
    if (withFit) {
        const double last = XRangeOf(line).high;
        auto* fit = new QLineSeries;
        fit->setName(name);
        fit->setPen(QPen(colour, kLineWidth));
        fit->append(0.0, line.fit->intercept);
        fit->append(last, line.fit->intercept + line.fit->slope * last);
        added.push_back(fit);
    }
    for (QAbstractSeries* s : added) {
        m_pChart->addSeries(s);
        for (QAbstractAxis* axis : m_pChart->axes()) {
            s->attachAxis(axis);
        }
    }
}
