/*
 * Supplies the words of the three kinds of plot: titles, axes, line names, fit descriptions, the
 * message for a plot without a line, and file names. Each public function but Equation switches
 * over the kind, and Equation takes its symbols from the axis titles. Fit hands over to one helper
 * per kind, which sets the fitted slope and intercept beside what theory gives and ends with
 * Goodness. The switches have no default, so a compiler that checks them can point out a kind
 * added later; the empty string after them is for a value outside the enumeration.
 */
#include "PlotText.h"

#include <QCoreApplication>
#include <cmath>

#include "Device.h"
#include "UncertaintyText.h"
#include "ValueText.h"

namespace {
using Kind = CPlot::Kind;

// The three texts go to one arg call, which replaces the places in a single pass, so a percent
// sign in one of them is never taken for a place. Name and unit are read as UTF-8.
QString Setting(const char* name, double value, const char* unit) {
    return QStringLiteral("%1 = %2 %3")
        .arg(QString::fromUtf8(name), CValueText::Shown(value), QString::fromUtf8(unit));
}

// a = m·g / (I / r² + m) with the I of the cross and its weights at R, m/s².
double AccelerationTheory(const CSeries& series) {
    // Reads the mass, the weights' radius and the pulley's radius, which are the settings that the
    // points of one h against t² line share, so one series can stand for its whole line.
    return CDevice::AccelerationOf(series.mass, CDevice::InertiaAt(series.weightRadius),
                                   series.pulleyRadius);
}

// The quantity of an axis's title, as "R²" of "R² (m²)".
QString Quantity(const QString& axisTitle) {
    // Cuts at the first " (", so "M (N·m)" gives "M"; a title without it comes back whole.
    return axisTitle.section(QStringLiteral(" ("), 0, 0);
}

// How well the points lie on the line, or what is still missing for the words to say so.
QString Goodness(const CLineFit& fit) {
    // The unweighted case comes first, as it has its own words. With a slope error the remark
    // tells why the fit is unweighted; without one it tells how many points the errors need.
    if (!fit.weighted) {
        //: Follows a fit's slope and intercept, after "; ".
        return fit.slopeError ? QStringLiteral("; ") +
                                    QCoreApplication::translate(
                                        "CPlotText", "unweighted: a point has no uncertainty")
                              //: Follows a fit's slope and intercept, in parentheses.
                              : QStringLiteral(" (%1)").arg(QCoreApplication::translate(
                                    "CPlotText", "standard errors from 3 points on"));
    }
    // A straight line takes two parameters, so ν is the number of points less 2: two points leave
    // 0 and nothing to divide χ² by, three leave 1.
    if (!fit.chiSquarePerDegree) {
        //: Follows a fit's slope and intercept: χ²/ν is chi-squared per degree of freedom.
        return QStringLiteral("; ") +
               QCoreApplication::translate("CPlotText", "χ²/ν from 3 points on");
    }
    return QStringLiteral("; χ²/ν = %1").arg(CValueText::Rough(*fit.chiSquarePerDegree));
}

// Rests on I = I0 + 4·m0·R²: against R² the slope is the mass of the weights, in kg, and the
// intercept is the inertia of the bare cross. Both theory values are constants of the device, so
// no series is needed here.
QString InertiaFit(const CLineFit& fit) {
    //: %1 the slope, %2 how it compares with theory, %3 the intercept, %4 how it compares.
    return QCoreApplication::translate("CPlotText", "slope %1 kg, %2; intercept %3 kg·m², %4")
               .arg(CValueText::WithError(fit.slope, fit.slopeError),
                    CUncertaintyText::Theory(QStringLiteral("4·m0"), CDevice::kRodWeightsMass,
                                             QStringLiteral("kg"), fit.slope, fit.slopeError),
                    CValueText::WithError(fit.intercept, fit.interceptError),
                    CUncertaintyText::Theory(QStringLiteral("I0"), CDevice::kCrossInertia,
                                             QStringLiteral("kg·m²"), fit.intercept,
                                             fit.interceptError)) +
           Goodness(fit);
}

// Rests on ε = M / I, so the slope is 1/I. The theory depends on where the weights sit, hence the
// series, whose R is that of the whole line. The intercept is given without a theory value.
QString TorqueFit(const CLineFit& fit, const CSeries& series) {
    // A slope of 0.5 gives I = 2 kg·m². A zero or negative slope has no meaningful inverse here,
    // so a dash takes the number's place and nothing is divided by zero.
    const QString inertia =
        fit.slope > 0.0 ? CValueText::Derived(1.0 / fit.slope) : QStringLiteral("—");
    // These helpers are free functions without a tr of their own, so they name the translation
    // context themselves.
    return QCoreApplication::translate(
               "CPlotText", "slope 1/I = %1 1/(kg·m²), %2, so I = %3 kg·m²; intercept %4 rad/s²")
               .arg(
                   CValueText::WithError(fit.slope, fit.slopeError),
                   CUncertaintyText::Theory(QCoreApplication::translate("CPlotText", "1/I theory"),
                                            1.0 / CDevice::InertiaAt(series.weightRadius),
                                            QStringLiteral("1/(kg·m²)"), fit.slope, fit.slopeError),
                   inertia, CValueText::WithError(fit.intercept, fit.interceptError)) +
           Goodness(fit);
}

// Rests on h = a·t² / 2 for a start from rest, so the slope is half the acceleration: 0.04 m/s²
// means a = 0.08 m/s². The theory is halved as well, to be compared with the slope itself.
QString HeightFit(const CLineFit& fit, const CSeries& series) {
    return QCoreApplication::translate("CPlotText",
                                       "slope a/2 = %1 m/s², %2, so a = %3 m/s²; intercept %4 m")
               .arg(CValueText::WithError(fit.slope, fit.slopeError),
                    CUncertaintyText::Theory(QCoreApplication::translate("CPlotText", "a/2 theory"),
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
            //: A plot's title: I on the y axis, R² on the x axis.
            return tr("I against R²");
        case Kind::AngularAccelerationOverTorque:
            return tr("ε against M");
        case Kind::HeightOverTimeSquared:
            return tr("h against t²");
    }
    return {};
}

// The unit must follow the symbol after " (", here and in YAxis, because Equation cuts the titles
// there.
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

// Names the settings that the points of a line have in common and leaves out the one that varies
// along it. For ε against M that leaves R alone, as the cargo and the pulley both change the
// torque.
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
    // The sign is written apart from the size of the intercept, so a negative one reads "I = … ·
    // R² − …" and not "+ -…". Zero counts as positive.
    const QString sign = fit.intercept < 0.0 ? QStringLiteral("−") : QStringLiteral("+");
    return QStringLiteral("%1 = %2 · %3 %4 %5")
        .arg(Quantity(YAxis(kind)), CValueText::Derived(fit.slope), Quantity(XAxis(kind)), sign,
             CValueText::Derived(std::abs(fit.intercept)));
}

// The series is any one of the line's own: the helpers take from it settings that the whole line
// shares.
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

// Plain text, not HTML: whoever puts it into rich text must escape it first.
QString CPlotText::TooFewPoints(Kind kind) {
    switch (kind) {
        case Kind::InertiaOverRadiusSquared:
            return tr(
                "Too few points for this plot. Each point is a series of valid runs with "
                "equal m, r, R and h; a line needs at least two points at different R with "
                "the same m, r and h.");
        case Kind::AngularAccelerationOverTorque:
            return tr(
                "Too few points for this plot. Each point is a series of valid runs with "
                "equal m, r, R and h; a line needs at least two points at different "
                "torques (another cargo or pulley) with the same R.");
        case Kind::HeightOverTimeSquared:
            return tr(
                "Too few points for this plot. Each point is a series of valid runs with "
                "equal m, r, R and h; a line needs at least two points at different "
                "heights with the same m, r and R.");
    }
    return {};
}

// Not translated, so the names are the same in every language. The ending matters:
// CPlotExport::Save chooses PNG by it.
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
