/*
 * Accumulates the delay between two times of the same row without storing the delays. Add updates
 * count, mean and squares together, and Mean and Deviation only read them.
 */
#include "StopwatchDelay.h"

#include <algorithm>
#include <cmath>

void CStopwatchDelay::Add(const CJournalRow& row) {
    const std::optional<double> stopwatch = row.AnalysisTime(TimeSource::Stopwatch);
    const std::optional<double> gate = row.AnalysisTime(TimeSource::LightGate);
    if (!stopwatch || !gate) {
        return;
    }
    const double delay = *stopwatch - *gate;
    ++m_nCount;
    // The step is taken from the old mean, the second factor below from the new one. Delays of 0.2
    // and 0.4 s give a step of 0.2, a mean of 0.3 and squares of 0.2 · 0.1 = 0.02.
    const double step = delay - m_dMean;
    m_dMean += step / static_cast<double>(m_nCount);
    m_dSquares += step * (delay - m_dMean);
}

CStopwatchDelay CStopwatchDelay::Of(std::span<const CJournalRow> rows) {
    CStopwatchDelay delay;
    for (const CJournalRow& row : rows) {
        delay.Add(row);
    }
    return delay;
}

std::optional<double> CStopwatchDelay::Mean() const {
    return m_nCount > 0 ? std::optional(m_dMean) : std::nullopt;
}

std::optional<double> CStopwatchDelay::Deviation() const {
    if (m_nCount < 2) {
        return std::nullopt;
    }
    return std::sqrt(std::max(m_dSquares, 0.0) / static_cast<double>(m_nCount - 1));
}
