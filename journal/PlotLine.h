#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "LineFit.h"
#include "PlotPoint.h"

// One line of a plot: the series that share the line's fixed settings, one point each.
struct CPlotLine {
    std::vector<std::size_t> series;  // indices into the series the plot was built from
    std::vector<CPlotPoint> points;   // points[i] belongs to series[i]
    std::optional<CLineFit> fit;
};
