#include "PlotChart.h"

#include <QPalette>

#include <QChart>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QScatterSeries>
#include <QStringList>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "PlotText.h"

namespace {
// Distinct on white and for the common kinds of colour blindness.
constexpr std::array<QRgb, 8> kColours = {0x1f77b4, 0xd62728, 0x2ca02c, 0xff7f0e,
                                          0x9467bd, 0x8c564b, 0xe377c2, 0x17becf};
constexpr qreal kMarkerSize = 9.0;  // pixels
constexpr int kLineWidth = 2;       // pixels
constexpr double kMargin = 0.05;    // of an axis's span, beyond the farthest point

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
        if (CPlotChart::StateOf(line) == CPlotChart::LineState::Drawn) {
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

void Clear(QChart& chart) {
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
}

void AddAxes(QChart& chart, const CPlot& plot) {
    const std::array<CRange, 2> ranges = RangesOf(plot);
    chart.addAxis(AxisOver(ranges[0], CPlotText::XAxis(plot.GetKind())), Qt::AlignBottom);
    chart.addAxis(AxisOver(ranges[1], CPlotText::YAxis(plot.GetKind())), Qt::AlignLeft);
}

void AddLine(QChart& chart, const CPlotLine& line, const QColor& colour, const QString& name) {
    auto* points = new QScatterSeries;
    points->setName(name);
    points->setColor(colour);
    points->setBorderColor(colour);
    points->setMarkerSize(kMarkerSize);
    for (const CPlotPoint& p : line.points) {
        points->append(p.x, p.y);
    }
    std::vector<QAbstractSeries*> added = {points};
    if (CPlotChart::StateOf(line) == CPlotChart::LineState::Drawn) {
        const double last = XRangeOf(line).high;
        auto* fit = new QLineSeries;
        fit->setName(name);
        fit->setPen(QPen(colour, kLineWidth));
        fit->append(0.0, line.fit->intercept);
        fit->append(last, line.fit->intercept + line.fit->slope * last);
        added.push_back(fit);
    }
    for (QAbstractSeries* s : added) {
        chart.addSeries(s);
        for (QAbstractAxis* axis : chart.axes()) {
            s->attachAxis(axis);
        }
    }
}

QString Swatch(const QColor& colour, const QString& name) {
    return QStringLiteral("<span style=\"color:%1\">■</span> %2")
        .arg(colour.name(), name.toHtmlEscaped());
}
}  // namespace

CPlotChart::LineState CPlotChart::StateOf(const CPlotLine& line) {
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

bool CPlotChart::AnyDrawn(const CPlot& plot) {
    return std::any_of(plot.GetLines().begin(), plot.GetLines().end(),
                       [](const CPlotLine& line) { return StateOf(line) == LineState::Drawn; });
}

QColor CPlotChart::Colour(std::size_t index) {
    return QColor(kColours[index % kColours.size()]);
}

void CPlotChart::Prepare(QChart& chart) {
    chart.setAnimationOptions(QChart::NoAnimation);
    chart.legend()->hide();
    chart.setBackgroundRoundness(0.0);
    chart.setMargins(QMargins(4, 4, 12, 4));
    chart.layout()->setContentsMargins(0, 0, 0, 0);
}

void CPlotChart::FollowPalette(QChart& chart, const QPalette& palette) {
    constexpr int kDarkBelow = 128;  // lightness of a window colour, 0 to 255
    const bool dark = palette.color(QPalette::Window).lightness() < kDarkBelow;
    const QChart::ChartTheme theme = dark ? QChart::ChartThemeDark : QChart::ChartThemeLight;
    if (chart.theme() != theme) {
        chart.setTheme(theme);
        Prepare(chart);
    }
}

void CPlotChart::Show(QChart& chart, const CPlot& plot, std::span<const CSeries> series) {
    Clear(chart);
    if (!AnyDrawn(plot)) {
        return;
    }
    AddAxes(chart, plot);
    for (std::size_t i = 0; i < plot.GetLines().size(); ++i) {
        const CPlotLine& line = plot.GetLines()[i];
        AddLine(chart, line, Colour(i),
                CPlotText::LineName(plot.GetKind(), series[line.series.front()]));
    }
}

QString CPlotChart::FitHtml(const CPlot& plot, std::span<const CSeries> series) {
    const CPlot::Kind kind = plot.GetKind();
    QStringList drawn;
    QStringList onePoint;
    QStringList tooClose;
    for (std::size_t i = 0; i < plot.GetLines().size(); ++i) {
        const CPlotLine& line = plot.GetLines()[i];
        const CSeries& first = series[line.series.front()];
        const QString swatch = Swatch(Colour(i), CPlotText::LineName(kind, first));
        switch (StateOf(line)) {
            case LineState::Drawn:
                drawn << swatch + ": " +
                             (CPlotText::Equation(kind, *line.fit) + QStringLiteral("; ") +
                              CPlotText::Fit(kind, *line.fit, first))
                                 .toHtmlEscaped();
                break;
            case LineState::OnePoint:
                onePoint << swatch;
                break;
            case LineState::TooClose:
                tooClose << swatch;
                break;
        }
    }
    QStringList lines = drawn;
    if (!onePoint.isEmpty()) {
        lines << QStringLiteral("One point, no line: ") + onePoint.join(QStringLiteral(", "));
    }
    if (!tooClose.isEmpty()) {
        lines << QStringLiteral("Points too close together in %1 for a line: ")
                         .arg(CPlotText::XAxis(kind).toHtmlEscaped()) +
                     tooClose.join(QStringLiteral(", "));
    }
    return lines.join(QStringLiteral("<br>"));
}
