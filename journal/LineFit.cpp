#include "LineFit.h"

#include <cmath>

namespace {
bool AllXEqual(std::span<const CPlotPoint> points) {
    for (const CPlotPoint& p : points) {
        if (p.x != points.front().x) {
            return false;
        }
    }
    return true;
}

double MeanX(std::span<const CPlotPoint> points) {
    double sum = 0.0;
    for (const CPlotPoint& p : points) {
        sum += p.x;
    }
    return sum / static_cast<double>(points.size());
}

double MeanY(std::span<const CPlotPoint> points) {
    double sum = 0.0;
    for (const CPlotPoint& p : points) {
        sum += p.y;
    }
    return sum / static_cast<double>(points.size());
}

void AddErrors(CLineFit& fit, std::span<const CPlotPoint> points, double meanX, double sxx) {
    const double n = static_cast<double>(points.size());
    double residuals = 0.0;
    for (const CPlotPoint& p : points) {
        const double e = p.y - (fit.intercept + fit.slope * p.x);
        residuals += e * e;
    }
    const double variance = residuals / (n - 2.0);
    fit.slopeError = std::sqrt(variance / sxx);
    fit.interceptError = std::sqrt(variance * (1.0 / n + meanX * meanX / sxx));
}
}  // namespace

std::optional<CLineFit> CLineFit::Of(std::span<const CPlotPoint> points) {
    // Exactly equal x is tested directly: their computed spread need not come out as 0.
    if (points.size() < 2 || AllXEqual(points)) {
        return std::nullopt;
    }
    const double meanX = MeanX(points);
    const double meanY = MeanY(points);
    double sxx = 0.0;
    double sxy = 0.0;
    for (const CPlotPoint& p : points) {
        sxx += (p.x - meanX) * (p.x - meanX);
        sxy += (p.x - meanX) * (p.y - meanY);
    }
    if (!(sxx > 0.0)) {
        return std::nullopt;
    }
    CLineFit fit;
    fit.slope = sxy / sxx;
    fit.intercept = meanY - fit.slope * meanX;
    if (points.size() > 2) {
        AddErrors(fit, points, meanX, sxx);
    }
    return fit;
}
