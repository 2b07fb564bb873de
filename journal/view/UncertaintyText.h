#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

#include "Agreement.h"
#include "StopwatchDelay.h"
#include "Uncertainty.h"

// The words of the journal's uncertainties, for its window and its report alike.
class CUncertaintyText {
    Q_DECLARE_TR_FUNCTIONS(CUncertaintyText)

public:
    // A deviation in standard uncertainties, signed, as "+0.7 u".
    static QString Deviations(double deviations);
    // "agrees (+0.7 u)" within CAgreement::kWithin, "differs (−3.1 u)" beyond.
    static QString Agreement(const CAgreement& agreement);
    // Whether the theory's `name` = `expected` `unit` lies within 2 u of the fitted `value`, as
    // "4·m0 = 0.8 kg lies within 2 u (fit +0.6 u)", the fit's deviation from it; the theory alone
    // when the fit has no uncertainty.
    static QString Theory(const QString& name, double expected, const QString& unit, double value,
                          std::optional<double> uncertainty);
    // The stopwatch against the light gate: the runs compared, the mean delay ± its standard
    // uncertainty and its standard deviation, and the u(t) of a stopwatch time that follows
    // (`stopwatch`), or, before enough runs, the stated default.
    static QString Delay(const CStopwatchDelay& delay, const CTimeUncertainty& stopwatch);
};
