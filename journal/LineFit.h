#pragma once

#include <optional>
#include <span>

#include "PlotPoint.h"

// The straight line y = intercept + slope · x through a set of points.
//
// Points with standard uncertainties are fitted by weighted least squares, each point weighed by
// 1 / u², u² being its variance along y, an uncertain x counted by the y it moves the point by:
// u² = u(y)² + slope² · u(x)² − 2 · slope · ρ · u(x) · u(y) (the effective variance). The slope
// it takes is found by iterating from the ordinary fit. The standard uncertainties of slope and
// intercept follow from the weights, from 2 points on; χ² per degree of freedom (n − 2, from 3
// points on) says whether the points scatter about the line as their uncertainties allow (near
// 1), less (well below 1: generous uncertainties) or more (well above 1: something the
// uncertainties do not hold, such as a bias that differs from point to point).
//
// Points of which any has no uncertainty are fitted by ordinary least squares, with standard
// errors from the scatter about the line (n − 2 degrees of freedom), from 3 points on.
struct CLineFit {
    double intercept = 0.0;
    double slope = 0.0;
    std::optional<double> interceptError;
    std::optional<double> slopeError;
    bool weighted = false;
    std::optional<double> chiSquarePerDegree;  // of a weighted fit

    // Nothing for fewer than 2 points or when all x are equal.
    static std::optional<CLineFit> Of(std::span<const CPlotPoint> points);
};
