#include "UncertaintyText.h"

#include <cmath>

#include "ValueText.h"

namespace {
// A spread or an uncertainty: two significant digits are all that it knows.
QString Seconds(double value) {
    return CValueText::Rough(value) + QStringLiteral(" s");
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
        return CValueText::InLocale(magnitude) + QStringLiteral(" u");
    }
    return (deviations < 0.0 ? QStringLiteral("−") : QStringLiteral("+")) +
           CValueText::InLocale(magnitude) + QStringLiteral(" u");
}

QString CUncertaintyText::Agreement(const CAgreement& agreement) {
    //: A measured I against theory, %1 the deviation in standard uncertainties u, as "+1.3 u".
    return (agreement.Agrees() ? tr("agrees (%1)")
                               //: A measured I against theory, %1 the deviation, as "+2.4 u".
                               : tr("differs (%1)"))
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
    //: %1 what theory expects, as "I0 = 0.05 kg·m²"; %2 how many standard uncertainties u;
    //: %3 the fit's deviation from it, as "+1.3 u".
    return (agreement->Agrees() ? tr("%1 lies within %2 u (fit %3)")
                                : tr("%1 lies beyond %2 u (fit %3)"))
        .arg(theory, CValueText::InLocale(QString::number(CAgreement::kWithin)),
             Deviations(agreement->deviations));
}

QString CUncertaintyText::Delay(const CStopwatchDelay& delay, const CTimeUncertainty& stopwatch) {
    //: %1 how many runs it takes, %2 a time in seconds, as "0.07 s".
    const QString fallback = tr("until %1 runs have both times, u(t) of a stopwatch time is %2, "
                                "the typical spread of a stop by eye.")
                                 .arg(CUncertainty::kReactionRuns)
                                 .arg(Seconds(CUncertainty::kDefaultReaction));
    if (delay.Count() == 0) {
        //: %1 the sentence that begins "until 3 runs have both times".
        return tr("Your stopwatch against the light gate: no valid run has both times yet; %1")
            .arg(fallback);
    }
    const double mean = *delay.Mean();
    const std::optional<double> deviation = delay.Deviation();
    const QString average = CValueText::WithError(
        std::abs(mean),
        deviation ? std::optional(*deviation / std::sqrt(static_cast<double>(delay.Count())))
                  : std::nullopt);
    const int runs = static_cast<int>(delay.Count());
    //: %1 the mean delay in seconds, ± its uncertainty.
    const QString early = runs == 1 ? tr("Your stopwatch against the light gate: early by %1 s "
                                         "on average over 1 run")
                                    : tr("Your stopwatch against the light gate: early by %1 s "
                                         "on average over %n runs",
                                         nullptr, runs);
    //: %1 the mean delay in seconds, ± its uncertainty.
    const QString late = runs == 1 ? tr("Your stopwatch against the light gate: late by %1 s on "
                                        "average over 1 run")
                                   : tr("Your stopwatch against the light gate: late by %1 s on "
                                        "average over %n runs",
                                        nullptr, runs);
    QString text = (mean < 0.0 ? early : late).arg(average);
    if (deviation) {
        //: Continues the sentence "Your stopwatch against the light gate: late by ... s".
        text += tr(", standard deviation %1").arg(Seconds(*deviation));
    }
    if (delay.Count() < CUncertainty::kReactionRuns) {
        return text + QStringLiteral("; ") + fallback;
    }
    //: Ends the sentence "Your stopwatch against the light gate: late by ... s".
    return text + tr("; so u(t) of a stopwatch time is %1.").arg(Seconds(stopwatch.OfRun()));
}
