#include "LineFit.h"

#include <cmath>

namespace {
// Rounds of the effective variance's slope: the x uncertainties of the journal's plots move their
// points by a small fraction of their y uncertainties, and each round takes the slope's error
// that much closer, so it settles to its last digits in a few.
constexpr int kMaxRounds = 20;
constexpr double kSettled = 1e-13;  // a change of the slope, relative to it

bool AllXEqual(std::span<const CPlotPoint> points) {
    for (const CPlotPoint& p : points) {
        if (p.x != points.front().x) {
            return false;
        }
    }
    return true;
}

// Sums of a fit with weights w (1 for the ordinary fit), about the weighted means.
struct CSums {
    double weight = 0.0;  // Σ w
    double meanX = 0.0;
    double meanY = 0.0;
    double sxx = 0.0;  // Σ w (x − x̄)²
    double sxy = 0.0;  // Σ w (x − x̄)(y − ȳ)
};

template <typename Weight>
CSums SumsOf(std::span<const CPlotPoint> points, Weight weight) {
    CSums s;
    for (const CPlotPoint& p : points) {
        const double w = weight(p);
        s.weight += w;
        s.meanX += w * p.x;
        s.meanY += w * p.y;
    }
    s.meanX /= s.weight;
    s.meanY /= s.weight;
    for (const CPlotPoint& p : points) {
        const double w = weight(p);
        s.sxx += w * (p.x - s.meanX) * (p.x - s.meanX);
        s.sxy += w * (p.x - s.meanX) * (p.y - s.meanY);
    }
    return s;
}

double Residual(const CLineFit& fit, const CPlotPoint& p) {
    return p.y - (fit.intercept + fit.slope * p.x);
}

std::optional<CLineFit> LineOf(const CSums& s) {
    if (!(s.sxx > 0.0) || !std::isfinite(s.sxy)) {
        return std::nullopt;
    }
    CLineFit fit;
    fit.slope = s.sxy / s.sxx;
    fit.intercept = s.meanY - fit.slope * s.meanX;
    return fit;
}

std::optional<CLineFit> Ordinary(std::span<const CPlotPoint> points) {
    return LineOf(SumsOf(points, [](const CPlotPoint&) { return 1.0; }));
}

// The ordinary fit's standard errors, from the scatter about the line (n − 2 degrees of freedom).
void AddScatterErrors(CLineFit& fit, std::span<const CPlotPoint> points) {
    const CSums s = SumsOf(points, [](const CPlotPoint&) { return 1.0; });
    double residuals = 0.0;
    for (const CPlotPoint& p : points) {
        residuals += Residual(fit, p) * Residual(fit, p);
    }
    const double n = static_cast<double>(points.size());
    const double variance = residuals / (n - 2.0);
    fit.slopeError = std::sqrt(variance / s.sxx);
    fit.interceptError = std::sqrt(variance * (1.0 / n + s.meanX * s.meanX / s.sxx));
}

double EffectiveVariance(const CPlotPoint& p, double slope) {
    return p.yError * p.yError + slope * slope * p.xError * p.xError -
           2.0 * slope * p.correlation * p.xError * p.yError;
}

bool AnyXError(std::span<const CPlotPoint> points) {
    for (const CPlotPoint& p : points) {
        if (p.xError != 0.0) {
            return true;
        }
    }
    return false;
}

// The weighted fit whose weights are of its own slope, or nothing when a point cannot be
// weighed at some slope on the way. Exact x give weights that no slope changes: one round.
std::optional<CLineFit> Weighted(std::span<const CPlotPoint> points, double slope) {
    const int rounds = AnyXError(points) ? kMaxRounds : 1;
    std::optional<CLineFit> fit;
    CSums s;
    for (int round = 0; round < rounds; ++round) {
        bool weighable = true;
        s = SumsOf(points, [slope, &weighable](const CPlotPoint& p) {
            const double weight = 1.0 / EffectiveVariance(p, slope);
            weighable = weighable && weight > 0.0 && std::isfinite(weight);
            return weight;
        });
        fit = weighable ? LineOf(s) : std::nullopt;
        if (!fit) {
            return std::nullopt;
        }
        const bool settled = std::abs(fit->slope - slope) <= kSettled * std::abs(slope);
        slope = fit->slope;
        if (settled) {
            break;
        }
    }
    fit->weighted = true;
    fit->slopeError = std::sqrt(1.0 / s.sxx);
    fit->interceptError = std::sqrt(1.0 / s.weight + s.meanX * s.meanX / s.sxx);
    if (points.size() > 2) {
        double chiSquare = 0.0;
        for (const CPlotPoint& p : points) {
            chiSquare += Residual(*fit, p) * Residual(*fit, p) / EffectiveVariance(p, fit->slope);
        }
        fit->chiSquarePerDegree = chiSquare / static_cast<double>(points.size() - 2);
    }
    return fit;
}
}  // namespace

std::optional<CLineFit> CLineFit::Of(std::span<const CPlotPoint> points) {
    // Exactly equal x is tested directly: their computed spread need not come out as 0.
    if (points.size() < 2 || AllXEqual(points)) {
        return std::nullopt;
    }
    std::optional<CLineFit> ordinary = Ordinary(points);
    if (!ordinary) {
        return std::nullopt;
    }
    if (const std::optional<CLineFit> weighted = Weighted(points, ordinary->slope)) {
        return weighted;
    }
    if (points.size() > 2) {
        AddScatterErrors(*ordinary, points);
    }
    return ordinary;
}
