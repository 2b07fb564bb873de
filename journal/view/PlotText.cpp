#include "PlotText.h"

#include <cmath>

#include "Device.h"
#include "UncertaintyText.h"
#include "ValueText.h"

namespace {
using Kind = CPlot::Kind;

QString Setting(const char* name, double value, const char* unit) {
    return QStringLiteral("%1 = %2 %3")
        .arg(QString::fromUtf8(name), CValueText::Shown(value), QString::fromUtf8(unit));
}

// a = m·g / (I / r² + m) with the I of the cross and its weights at R, m/s².
double AccelerationTheory(const CSeries& series) {
    return CDevice::AccelerationOf(series.mass, CDevice::InertiaAt(series.weightRadius),
                                   series.pulleyRadius);
}

// The quantity of an axis's title, as "R²" of "R² (m²)".
QString Quantity(const QString& axisTitle) {
    return axisTitle.section(QStringLiteral(" ("), 0, 0);
}

// How well the points lie on the line, or what is still missing for the words to say so.
QString Goodness(const CLineFit& fit) {
    if (!fit.weighted) {
        return fit.slopeError ? QStringLiteral("; unweighted: a point has no uncertainty")
                              : QStringLiteral(" (standard errors from 3 points on)");
    }
    if (!fit.chiSquarePerDegree) {
        return QStringLiteral("; χ²/ν from 3 points on");
    }
    return QStringLiteral("; χ²/ν = %1").arg(QString::number(*fit.chiSquarePerDegree, 'g', 2));
}

QString InertiaFit(const CLineFit& fit) {
    return QStringLiteral("slope %1 kg, %2; intercept %3 kg·m², %4")
               .arg(CValueText::WithError(fit.slope, fit.slopeError),
                    CUncertaintyText::Theory(QStringLiteral("4·m0"), CDevice::kRodWeightsMass,
                                             QStringLiteral("kg"), fit.slope, fit.slopeError),
                    CValueText::WithError(fit.intercept, fit.interceptError),
                    CUncertaintyText::Theory(QStringLiteral("I0"), CDevice::kCrossInertia,
                                             QStringLiteral("kg·m²"), fit.intercept,
                                             fit.interceptError)) +
           Goodness(fit);
}

QString TorqueFit(const CLineFit& fit, const CSeries& series) {
    const QString inertia =
        fit.slope > 0.0 ? CValueText::Derived(1.0 / fit.slope) : QStringLiteral("—");
    return QStringLiteral("slope 1/I = %1 1/(kg·m²), %2, so I = %3 kg·m²; intercept %4 rad/s²")
               .arg(CValueText::WithError(fit.slope, fit.slopeError),
                    CUncertaintyText::Theory(
                        QStringLiteral("1/I theory"), 1.0 / CDevice::InertiaAt(series.weightRadius),
                        QStringLiteral("1/(kg·m²)"), fit.slope, fit.slopeError),
                    inertia, CValueText::WithError(fit.intercept, fit.interceptError)) +
           Goodness(fit);
}

QString HeightFit(const CLineFit& fit, const CSeries& series) {
    return QStringLiteral("slope a/2 = %1 m/s², %2, so a = %3 m/s²; intercept %4 m")
               .arg(CValueText::WithError(fit.slope, fit.slopeError),
                    CUncertaintyText::Theory(QStringLiteral("a/2 theory"),
                                             AccelerationTheory(series) / 2.0,
                                             QStringLiteral("m/s²"), fit.slope, fit.slopeError),
                    CValueText::Derived(2.0 * fit.slope),
                    CValueText::WithError(fit.intercept, fit.interceptError)) +
           Goodness(fit);
}
}  // namespace

QString CPlotText::Title(Kind kind) {
    switch (kind) {
        case Kind::InertiaOverRadiusSquared:
            return QStringLiteral("I against R²");
        case Kind::AngularAccelerationOverTorque:
            return QStringLiteral("ε against M");
        case Kind::HeightOverTimeSquared:
            return QStringLiteral("h against t²");
    }
    return {};
}

QString CPlotText::XAxis(Kind kind) {
    switch (kind) {
        case Kind::InertiaOverRadiusSquared:
            return QStringLiteral("R² (m²)");
        case Kind::AngularAccelerationOverTorque:
            return QStringLiteral("M (N·m)");
        case Kind::HeightOverTimeSquared:
            return QStringLiteral("t² (s²)");
    }
    return {};
}

QString CPlotText::YAxis(Kind kind) {
    switch (kind) {
        case Kind::InertiaOverRadiusSquared:
            return QStringLiteral("I (kg·m²)");
        case Kind::AngularAccelerationOverTorque:
            return QStringLiteral("ε (rad/s²)");
        case Kind::HeightOverTimeSquared:
            return QStringLiteral("h (m)");
    }
    return {};
}

QString CPlotText::LineName(Kind kind, const CSeries& series) {
    const QString mass = Setting("m", series.mass, "kg");
    const QString pulley = Setting("r", series.pulleyRadius, "m");
    switch (kind) {
        case Kind::InertiaOverRadiusSquared:
            return mass + ", " + pulley + ", " + Setting("h", series.height, "m");
        case Kind::AngularAccelerationOverTorque:
            return Setting("R", series.weightRadius, "m");
        case Kind::HeightOverTimeSquared:
            return mass + ", " + pulley + ", " + Setting("R", series.weightRadius, "m");
    }
    return {};
}

QString CPlotText::Equation(Kind kind, const CLineFit& fit) {
    const QString sign = fit.intercept < 0.0 ? QStringLiteral("−") : QStringLiteral("+");
    return QStringLiteral("%1 = %2 · %3 %4 %5")
        .arg(Quantity(YAxis(kind)), CValueText::Derived(fit.slope), Quantity(XAxis(kind)), sign,
             CValueText::Derived(std::abs(fit.intercept)));
}

QString CPlotText::Fit(Kind kind, const CLineFit& fit, const CSeries& series) {
    switch (kind) {
        case Kind::InertiaOverRadiusSquared:
            return InertiaFit(fit);
        case Kind::AngularAccelerationOverTorque:
            return TorqueFit(fit, series);
        case Kind::HeightOverTimeSquared:
            return HeightFit(fit, series);
    }
    return {};
}

QString CPlotText::TooFewPoints(Kind kind) {
    const QString need = QStringLiteral(
        "Too few points for this plot. Each point is a series of valid runs with equal m, r, R "
        "and h; a line needs at least two points ");
    switch (kind) {
        case Kind::InertiaOverRadiusSquared:
            return need + QStringLiteral("at different R with the same m, r and h.");
        case Kind::AngularAccelerationOverTorque:
            return need + QStringLiteral(
                              "at different torques (another cargo or pulley) with "
                              "the same R.");
        case Kind::HeightOverTimeSquared:
            return need + QStringLiteral("at different heights with the same m, r and R.");
    }
    return {};
}

QString CPlotText::FileName(Kind kind) {
    switch (kind) {
        case Kind::InertiaOverRadiusSquared:
            return QStringLiteral("inertia-against-radius-squared.png");
        case Kind::AngularAccelerationOverTorque:
            return QStringLiteral("angular-acceleration-against-torque.png");
        case Kind::HeightOverTimeSquared:
            return QStringLiteral("height-against-time-squared.png");
    }
    return {};
}
