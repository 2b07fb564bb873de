#pragma once

#include <optional>
#include <span>

#include "PlotPoint.h"

// The least-squares line y = intercept + slope · x through a set of points.
struct CLineFit {
    double intercept = 0.0;
    double slope = 0.0;
    // Standard errors with n − 2 degrees of freedom; from 3 points on.
    std::optional<double> interceptError;
    std::optional<double> slopeError;

    // Nothing for fewer than 2 points or when all x are equal.
    static std::optional<CLineFit> Of(std::span<const CPlotPoint> points);
};
