/*
 * Supplies the time uncertainties and carries them to a row's derived values. Time picks the
 * random and fixed parts for a source, and OfRun combines them for a single run.
 */
#include "Uncertainty.h"

#include <algorithm>
#include <cmath>

#include "LightGate.h"

double CTimeUncertainty::OfRun() const {
    return std::hypot(random, fixed);
}

double CUncertainty::Step() {
    return CLightGate::kStepMs * 0.001;
}

double CUncertainty::StepReading() {
    // A step of 0.01 s, for example, would give about 0.0029 s.
    return Step() / std::sqrt(12.0);
}

double CUncertainty::GateBias() {
    return Step() / 2.0;
}

CTimeUncertainty CUncertainty::Time(TimeSource source, const CStopwatchDelay& delay) {
    if (source == TimeSource::LightGate) {
        return {0.0, StepReading()};
    }
    if (delay.Count() < kReactionRuns) {
        return {kDefaultReaction, 0.0};
    }
    // The deviation exists here: it needs 2 rows, and kReactionRuns asks for 3.
    return {std::max(*delay.Deviation(), StepReading()), 0.0};
}

std::optional<CDerivedUncertainty> CUncertainty::OfRun(const CJournalRow& row, TimeSource source,
                                                       const CTimeUncertainty& time) {
    const std::optional<CDerived> derived = row.Derive(source);
    if (!derived) {
        return std::nullopt;
    }
    // Height and analysis time are dereferenced only after Derive has succeeded.
    return CDerivedUncertainty::Of(*derived, row.mass, row.pulleyRadius, *row.height,
                                   *row.AnalysisTime(source), time.OfRun(), kHeight);
}
