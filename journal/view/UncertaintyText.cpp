#include "UncertaintyText.h"

#include <cmath>

#include "ValueText.h"

namespace {
// A spread or an uncertainty: two significant digits are all that it knows.
QString Seconds(double value) {
    return QString::number(value, 'g', 2) + QStringLiteral(" s");
}

QString Runs(std::size_t count) {
    return count == 1 ? QStringLiteral("1 run") : QStringLiteral("%1 runs").arg(count);
}
}  // namespace

QString CUncertaintyText::Deviations(double deviations) {
    QString magnitude = QString::number(std::abs(deviations), 'f', 1);
    // At the bound one more digit says on which side of it the deviation lies.
    if (magnitude.toDouble() == CAgreement::kWithin) {
        magnitude = QString::number(std::abs(deviations), 'f', 2);
    }
    // A deviation that rounds to 0.0 has no side.
    if (magnitude == QStringLiteral("0.0")) {
        return QStringLiteral("0.0 u");
    }
    return (deviations < 0.0 ? QStringLiteral("−") : QStringLiteral("+")) + magnitude +
           QStringLiteral(" u");
}

QString CUncertaintyText::Agreement(const CAgreement& agreement) {
    return (agreement.Agrees() ? QStringLiteral("agrees (%1)") : QStringLiteral("differs (%1)"))
        .arg(Deviations(agreement.deviations));
}

QString CUncertaintyText::Theory(const QString& name, double expected, const QString& unit,
                                 double value, std::optional<double> uncertainty) {
    const QString theory =
        QStringLiteral("%1 = %2 %3").arg(name, CValueText::Derived(expected), unit);
    const std::optional<CAgreement> agreement =
        uncertainty ? CAgreement::Of(value, *uncertainty, expected) : std::nullopt;
    if (!agreement) {
        return theory;
    }
    const QString where = agreement->Agrees() ? QStringLiteral("lies within %1 u")
                                              : QStringLiteral("lies beyond %1 u");
    return QStringLiteral("%1 %2 (fit %3)")
        .arg(theory, where.arg(CAgreement::kWithin), Deviations(agreement->deviations));
}

QString CUncertaintyText::Delay(const CStopwatchDelay& delay, const CTimeUncertainty& stopwatch) {
    const QString start = QStringLiteral("Your stopwatch against the light gate: ");
    const QString fallback =
        QStringLiteral(
            "until %1 runs have both times, u(t) of a stopwatch time is %2, the "
            "typical spread of a stop by eye.")
            .arg(CUncertainty::kReactionRuns)
            .arg(Seconds(CUncertainty::kDefaultReaction));
    if (delay.Count() == 0) {
        return start + QStringLiteral("no valid run has both times yet; ") + fallback;
    }
    const double mean = *delay.Mean();
    const std::optional<double> deviation = delay.Deviation();
    const QString side = mean < 0.0 ? QStringLiteral("early") : QStringLiteral("late");
    QString text =
        start +
        QStringLiteral("%1 by %2 s on average over %3")
            .arg(side,
                 CValueText::WithError(
                     std::abs(mean),
                     deviation
                         ? std::optional(*deviation / std::sqrt(static_cast<double>(delay.Count())))
                         : std::nullopt),
                 Runs(delay.Count()));
    if (deviation) {
        text += QStringLiteral(", standard deviation %1").arg(Seconds(*deviation));
    }
    if (delay.Count() < CUncertainty::kReactionRuns) {
        return text + QStringLiteral("; ") + fallback;
    }
    return text +
           QStringLiteral("; so u(t) of a stopwatch time is %1.").arg(Seconds(stopwatch.OfRun()));
}
