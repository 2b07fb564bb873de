#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QString>
#include <cstddef>
#include <span>

#include "Plot.h"
#include "Series.h"

class QChart;
class QPalette;

// What a linearised plot draws, for the journal's page and for its pictures alike: the points of
// each line of series with their error bars (± their standard uncertainties), the weighted
// least-squares line through them over [0, the last x], the axes with their units, and the words
// that name each line and give its fit, with whether the theory lies within 2 u of it. A line is
// drawn only through points whose x spread over at least 1 % of their size.
//
// However big the journal, a chart shows at most kMaxLines lines, one colour each, those with a
// fit first, and at most kMaxPointsPerLine points of a line, spread over it (a fit is always of
// all its points); the words say what was left out. So a chart costs a bounded time to draw.
// User-interface thread only.
class CPlotChart {
    Q_DECLARE_TR_FUNCTIONS(CPlotChart)

public:
    enum class LineState {
        Drawn,     // points and the fitted line
        OnePoint,  // a point alone
        TooClose,  // points whose x are too close together for the fit to mean anything
    };

    static constexpr std::size_t kMaxLines = 8;  // as many as there are colours
    static constexpr std::size_t kMaxPointsPerLine = 25;

    static LineState StateOf(const CPlotLine& line);
    // True when at least one line of `plot` is drawn.
    static bool AnyDrawn(const CPlot& plot);
    // The colour of the plot's line `index` (its points, its fit and its swatch).
    static QColor Colour(std::size_t index);
    // Settings of a chart that shows plots: no animation, no legend (the fit text names the lines
    // in their colours), square corners, narrow margins.
    static void Prepare(QChart& chart);
    // The theme of a chart in a window with `palette`: a dark one on a dark palette, so that its
    // axes and words read there, the light one otherwise (and for pictures to save or print).
    // Call before Show: a theme sets the colours of what is shown.
    static void FollowPalette(QChart& chart, const QPalette& palette);
    // Makes `chart` show `plot`, built from `series`. The axes and chart series that it shows
    // already are kept and given their new ranges and points, as Qt Charts takes long to make
    // them anew.
    static void Show(QChart& chart, const CPlot& plot, std::span<const CSeries> series);
    // The text that goes with the chart, as rich text: a line for each drawn line with a swatch of
    // its colour, its name and its fit, then the lines without a fit, and what the chart leaves
    // out.
    static QString FitHtml(const CPlot& plot, std::span<const CSeries> series);
};
