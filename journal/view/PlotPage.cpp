#include "PlotPage.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QScatterSeries>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <array>

#include "PlotText.h"

namespace {
// Distinct on white and for the common kinds of colour blindness.
constexpr std::array<QRgb, 8> kColours = {0x1f77b4, 0xd62728, 0x2ca02c, 0xff7f0e,
                                          0x9467bd, 0x8c564b, 0xe377c2, 0x17becf};
constexpr qreal kMarkerSize = 9.0;  // pixels
constexpr int kLineWidth = 2;       // pixels
constexpr double kMargin = 0.05;    // of an axis's span, beyond the farthest point

struct CRange {
    double low = 0.0;
    double high = 0.0;

    void Include(double value) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
};

// The points of every line, its fit over [0, last x], and the origin: all three plots are of
// quantities that are 0 together in theory, so the intercept is worth seeing.
std::array<CRange, 2> RangesOf(const CPlot& plot) {
    CRange x;
    CRange y;
    for (const CPlotLine& line : plot.GetLines()) {
        for (const CPlotPoint& p : line.points) {
            x.Include(p.x);
            y.Include(p.y);
        }
    }
    for (const CPlotLine& line : plot.GetLines()) {
        if (line.fit) {
            y.Include(line.fit->intercept);
            y.Include(line.fit->intercept + line.fit->slope * x.high);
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

bool AnyFit(const CPlot& plot) {
    return std::any_of(plot.GetLines().begin(), plot.GetLines().end(),
                       [](const CPlotLine& line) { return line.fit.has_value(); });
}
}  // namespace

CPlotPage::CPlotPage(CPlot::Kind kind, QWidget* parent)
    : QWidget(parent),
      m_kind(kind),
      m_pStack(new QStackedWidget(this)),
      m_pChartView(new QChartView),
      m_pChart(new QChart),
      m_pChartPane(new QWidget),
      m_pFitText(new QLabel),
      m_pMessage(new QLabel) {
    m_pChart->setAnimationOptions(QChart::NoAnimation);
    m_pChart->legend()->hide();
    m_pChartView->setChart(m_pChart);
    m_pChartView->setRenderHint(QPainter::Antialiasing);
    m_pChartView->setObjectName(QStringLiteral("chartView"));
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
    m_bHasChart = AnyFit(plot);
    if (!m_bHasChart) {
        m_pFitText->clear();
        m_pStack->setCurrentWidget(m_pMessage);
        return;
    }
    AddAxes(plot);
    QStringList fits;
    for (std::size_t i = 0; i < plot.GetLines().size(); ++i) {
        const CPlotLine& line = plot.GetLines()[i];
        const CSeries& first = series[line.series.front()];
        const QColor colour(kColours[i % kColours.size()]);
        AddLine(line, colour, CPlotText::LineName(m_kind, first));
        fits << LineText(line, colour, first);
    }
    m_pFitText->setText(fits.join(QStringLiteral("<br>")));
    m_pStack->setCurrentWidget(m_pChartPane);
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

void CPlotPage::AddLine(const CPlotLine& line, const QColor& colour, const QString& name) {
    auto* points = new QScatterSeries;
    points->setName(name);
    points->setColor(colour);
    points->setBorderColor(colour);
    points->setMarkerSize(kMarkerSize);
    for (const CPlotPoint& p : line.points) {
        points->append(p.x, p.y);
    }
    std::vector<QAbstractSeries*> added = {points};
    if (line.fit) {
        const double last =
            std::max_element(line.points.begin(), line.points.end(),
                             [](const CPlotPoint& a, const CPlotPoint& b) { return a.x < b.x; })
                ->x;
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

QString CPlotPage::LineText(const CPlotLine& line, const QColor& colour,
                            const CSeries& first) const {
    QString fit = QStringLiteral("one point, no line");
    if (line.fit) {
        fit = CPlotText::Fit(m_kind, *line.fit, first);
    } else if (line.points.size() > 1) {
        fit = QStringLiteral("all points at one %1, no line").arg(CPlotText::XAxis(m_kind));
    }
    return QStringLiteral("<span style=\"color:%1\">■</span> %2: %3")
        .arg(colour.name(), CPlotText::LineName(m_kind, first).toHtmlEscaped(),
             fit.toHtmlEscaped());
}
