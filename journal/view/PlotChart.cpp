#include "PlotChart.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QPalette>
#include <QScatterSeries>
#include <QStringList>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "ErrorBars.h"
#include "PlotText.h"

namespace {
using LineState = CPlotChart::LineState;

// Distinct on white and for the common kinds of colour blindness.
constexpr std::array<QRgb, CPlotChart::kMaxLines> kColours = {
    0x1f77b4, 0xd62728, 0x2ca02c, 0xff7f0e, 0x9467bd, 0x8c564b, 0xe377c2, 0x17becf};
constexpr qreal kMarkerSize = 7.0;  // pixels: an error bar of a few pixels still shows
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

// A line the chart shows, in the order it shows them (which gives its colour).
struct CShownLine {
    const CPlotLine* line;
    LineState state;
};

// The drawn lines first, as they are what the plot is for, then the others; at most kMaxLines.
std::vector<CShownLine> ShownLines(const CPlot& plot) {
    std::vector<CShownLine> drawn;
    std::vector<CShownLine> others;
    for (const CPlotLine& line : plot.GetLines()) {
        if (drawn.size() == CPlotChart::kMaxLines) {
            break;
        }
        const LineState state = CPlotChart::StateOf(line);
        (state == LineState::Drawn ? drawn : others).push_back({&line, state});
    }
    const std::size_t fill = std::min(others.size(), CPlotChart::kMaxLines - drawn.size());
    drawn.insert(drawn.end(), others.begin(), others.begin() + static_cast<std::ptrdiff_t>(fill));
    return drawn;
}

bool AnyShownDrawn(const std::vector<CShownLine>& shown) {
    return !shown.empty() && shown.front().state == LineState::Drawn;
}

// The points of a line the chart shows: all, or kMaxPointsPerLine of them spread evenly over
// the line's order, its first and last among them.
std::vector<CPlotPoint> PointsShown(const CPlotLine& line) {
    const std::size_t n = line.points.size();
    const std::size_t shown = std::min(n, CPlotChart::kMaxPointsPerLine);
    std::vector<CPlotPoint> points;
    points.reserve(shown);
    for (std::size_t i = 0; i < shown; ++i) {
        points.push_back(line.points[shown > 1 ? i * (n - 1) / (shown - 1) : 0]);
    }
    return points;
}

QList<QPointF> Positions(const std::vector<CPlotPoint>& points) {
    QList<QPointF> positions;
    positions.reserve(static_cast<qsizetype>(points.size()));
    for (const CPlotPoint& p : points) {
        positions.append(QPointF(p.x, p.y));
    }
    return positions;
}

// Every point of the lines shown, the drawn lines over [0, their last x], and the origin: all
// three plots are of quantities that are 0 together in theory, so the intercept is worth seeing.
std::array<CRange, 2> RangesOf(const std::vector<CShownLine>& shown) {
    CRange x;
    CRange y;
    for (const CShownLine& s : shown) {
        for (const CPlotPoint& p : s.line->points) {
            x.Include(p.x - p.xError);
            x.Include(p.x + p.xError);
            y.Include(p.y - p.yError);
            y.Include(p.y + p.yError);
        }
        if (s.state == LineState::Drawn) {
            const double last = XRangeOf(*s.line).high;
            y.Include(s.line->fit->intercept);
            y.Include(s.line->fit->intercept + s.line->fit->slope * last);
        }
    }
    return {x, y};
}

void Clear(QChart& chart) {
    CErrorBars::Of(chart).SetLines({});
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
}

// The chart's axis at `alignment`, made if it has none.
QValueAxis& AxisAt(QChart& chart, Qt::Alignment alignment) {
    const Qt::Orientation orientation =
        alignment == Qt::AlignBottom ? Qt::Horizontal : Qt::Vertical;
    const QList<QAbstractAxis*> axes = chart.axes(orientation);
    if (!axes.isEmpty()) {
        return *static_cast<QValueAxis*>(axes.front());
    }
    auto* axis = new QValueAxis;
    axis->setLabelFormat(QStringLiteral("%.3g"));
    chart.addAxis(axis, alignment);
    return *axis;
}

// The range rounded to Qt's nice numbers on an axis of no chart, and set only where it differs:
// every change of an axis lays the whole chart out again.
void SetAxis(QValueAxis& axis, CRange range, const QString& title) {
    const double span = range.high > range.low ? range.high - range.low : 1.0;
    QValueAxis nice;
    nice.setRange(range.low < 0.0 ? range.low - kMargin * span : 0.0, range.high + kMargin * span);
    nice.applyNiceNumbers();
    axis.setTitleText(title);
    if (axis.tickCount() != nice.tickCount()) {
        axis.setTickCount(nice.tickCount());
    }
    if (axis.min() != nice.min() || axis.max() != nice.max()) {
        axis.setRange(nice.min(), nice.max());
    }
}

template <typename Series>
std::vector<Series*> SeriesOf(const QChart& chart) {
    std::vector<Series*> found;
    for (QAbstractSeries* s : chart.series()) {
        if (auto* typed = qobject_cast<Series*>(s)) {
            found.push_back(typed);
        }
    }
    return found;
}

// The chart's series at `index` of those of its type, made if it has fewer.
template <typename Series>
Series& SeriesAt(QChart& chart, std::vector<Series*>& existing, std::size_t index) {
    if (index < existing.size()) {
        return *existing[index];
    }
    auto* made = new Series;
    chart.addSeries(made);
    for (QAbstractAxis* axis : chart.axes()) {
        made->attachAxis(axis);
    }
    existing.push_back(made);
    return *made;
}

template <typename Series>
void RemoveFrom(QChart& chart, const std::vector<Series*>& existing, std::size_t kept) {
    for (std::size_t i = kept; i < existing.size(); ++i) {
        chart.removeSeries(existing[i]);
        delete existing[i];
    }
}

// Points that are already there are not given again: a series given points is laid out and
// drawn anew, and a run usually moves the point of one line alone.
void Replace(QXYSeries& series, const QList<QPointF>& points) {
    if (series.points() != points) {
        series.replace(points);
    }
}

void ShowPoints(QScatterSeries& points, const std::vector<CPlotPoint>& shown, const QColor& colour,
                const QString& name) {
    points.setName(name);
    points.setColor(colour);
    points.setBorderColor(colour);
    points.setMarkerSize(kMarkerSize);
    Replace(points, Positions(shown));
}

void ShowFit(QLineSeries& fit, const CPlotLine& line, const QColor& colour, const QString& name) {
    const double last = XRangeOf(line).high;
    fit.setName(name);
    fit.setPen(QPen(colour, kLineWidth));
    Replace(fit, {QPointF(0.0, line.fit->intercept),
                  QPointF(last, line.fit->intercept + line.fit->slope * last)});
}

QString Swatch(const QColor& colour, const QString& name) {
    return QStringLiteral("<span style=\"color:%1\">■</span> %2")
        .arg(colour.name(), name.toHtmlEscaped());
}

// What the chart leaves out, in words.
QStringList LeftOut(const CPlot& plot, const std::vector<CShownLine>& shown) {
    QStringList words;
    if (shown.size() < plot.GetLines().size()) {
        words << QCoreApplication::translate(
                     "CPlotChart",
                     "The chart shows %1 of the plot's %2 lines, those with a fit first.")
                     .arg(shown.size())
                     .arg(plot.GetLines().size());
    }
    if (std::any_of(shown.begin(), shown.end(), [](const CShownLine& s) {
            return s.line->points.size() > CPlotChart::kMaxPointsPerLine;
        })) {
        words << QCoreApplication::translate(
                     "CPlotChart",
                     "A line of more than %1 points shows %1 of them, spread over it; its fit is "
                     "of them all.")
                     .arg(CPlotChart::kMaxPointsPerLine);
    }
    return words;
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
    // The axes' numbers in the user's locale (QLocale's default), as the tables write theirs.
    chart.setLocalizeNumbers(true);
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
    const std::vector<CShownLine> shown = ShownLines(plot);
    if (!AnyShownDrawn(shown)) {
        Clear(chart);
        return;
    }
    const std::array<CRange, 2> ranges = RangesOf(shown);
    SetAxis(AxisAt(chart, Qt::AlignBottom), ranges[0], CPlotText::XAxis(plot.GetKind()));
    SetAxis(AxisAt(chart, Qt::AlignLeft), ranges[1], CPlotText::YAxis(plot.GetKind()));
    std::vector<QScatterSeries*> points = SeriesOf<QScatterSeries>(chart);
    std::vector<QLineSeries*> fits = SeriesOf<QLineSeries>(chart);
    std::size_t drawn = 0;
    std::vector<CErrorBars::Line> bars;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const CPlotLine& line = *shown[i].line;
        const QString name = CPlotText::LineName(plot.GetKind(), series[line.series.front()]);
        bars.push_back({Colour(i), PointsShown(line)});
        ShowPoints(SeriesAt(chart, points, i), bars.back().points, Colour(i), name);
        if (shown[i].state == LineState::Drawn) {
            ShowFit(SeriesAt(chart, fits, drawn++), line, Colour(i), name);
        }
    }
    RemoveFrom(chart, points, shown.size());
    RemoveFrom(chart, fits, drawn);
    CErrorBars::Of(chart).SetLines(std::move(bars));
}

QString CPlotChart::FitHtml(const CPlot& plot, std::span<const CSeries> series) {
    const CPlot::Kind kind = plot.GetKind();
    const std::vector<CShownLine> shown = ShownLines(plot);
    QStringList drawn;
    QStringList onePoint;
    QStringList tooClose;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const CPlotLine& line = *shown[i].line;
        const CSeries& first = series[line.series.front()];
        const QString swatch = Swatch(Colour(i), CPlotText::LineName(kind, first));
        switch (shown[i].state) {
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
        //: %1 the series whose settings make a line of one point.
        lines << tr("One point, no line: %1").arg(onePoint.join(QStringLiteral(", ")));
    }
    if (!tooClose.isEmpty()) {
        //: %1 the plot's x axis, %2 the lines whose points are too close together in it.
        lines << tr("Points too close together in %1 for a line: %2")
                     .arg(CPlotText::XAxis(kind).toHtmlEscaped(),
                          tooClose.join(QStringLiteral(", ")));
    }
    for (const QString& words : LeftOut(plot, shown)) {
        lines << words.toHtmlEscaped();
    }
    return lines.join(QStringLiteral("<br>"));
}
