/*
 * Builds a journal row from a run's reading and answers what the analysis may take from it. Derive
 * depends on AnalysisTime, which yields nothing unless IsValid holds.
 */
#include "JournalRow.h"

#include "Device.h"
#include "JournalFormat.h"
#include "ShownValue.h"

namespace {
std::optional<double> HeightOf(const CRunReading& reading) {
    // Both comparisons are negated so that a NaN height, which fails either one, is refused too.
    if (!reading.heightAccepted || !(reading.heightCm > CDevice::kMinHeightCm) ||
        !(reading.heightCm <= CDevice::kMaxHeightCm)) {
        return std::nullopt;
    }
    return ShownValue(reading.heightCm / 100.0);
}
}  // namespace

CJournalRow CJournalRow::From(int run, const CRunReading& reading, RowReason reason) {
    CJournalRow row;
    row.run = run;
    row.mass = ShownValue(reading.mass);
    row.pulleyRadius = ShownValue(reading.pulleyRadius);
    row.weightRadius = ShownValue(reading.weightRadius);
    row.height = HeightOf(reading);
    row.time = ShownValue(reading.time);
    row.reason = reason;
    return row;
}

std::optional<double> CJournalRow::AnalysisTime(TimeSource source) const {
    if (!IsValid()) {
        return std::nullopt;
    }
    if (source == TimeSource::Stopwatch) {
        return time;
    }
    if (gate.state == CGateTime::State::Reached) {
        return gate.time;
    }
    return std::nullopt;
}

std::optional<CDerived> CJournalRow::Derive(TimeSource source) const {
    const std::optional<double> t = AnalysisTime(source);
    // A run that counts can still lack a height, so both are checked before being dereferenced.
    if (!height || !t) {
        return std::nullopt;
    }
    return CDerived::From(mass, pulleyRadius, weightRadius, *height, *t);
}

std::string CJournalRow::WhyNotCounted() const {
    if (!choice.leftOut.empty()) {
        return std::string(CJournalFormat::kLeftOutPrefix) + choice.leftOut;
    }
    // A run taken in keeps NotReached as its reason, so IsValid decides here, not the reason
    // itself.
    return IsValid() ? std::string() : std::string(ReasonText(reason));
}
