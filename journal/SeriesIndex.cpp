/*
 * Groups rows by exact set-up and keeps the mean time, spread and derived values of each group.
 * Join only files a row under its series; Summarise then computes the statistics from the stored
 * times and ends in Propagate, the one step that depends on the time uncertainty. m_series and
 * m_times run in parallel and m_index holds their common position, so the three must grow and be
 * cleared together.
 */
#include "SeriesIndex.h"

#include <cmath>

std::optional<std::size_t> CSeriesIndex::Add(const CJournalRow& row) {
    const std::optional<std::size_t> index = Join(row);
    if (index) {
        Summarise(*index);
    }
    return index;
}

void CSeriesIndex::Rebuild(std::span<const CJournalRow> rows) {
    m_series.clear();
    m_times.clear();
    m_index.clear();
    for (const CJournalRow& row : rows) {
        Join(row);
    }
    // Waiting until all rows have joined goes over the times of a series once, not again for each
    // repeat.
    for (std::size_t i = 0; i < m_series.size(); ++i) {
        Summarise(i);
    }
}

std::optional<std::size_t> CSeriesIndex::Join(const CJournalRow& row) {
    // The height and the analysis time are dereferenced below on the strength of this check.
    if (!row.Derive(m_source)) {
        return std::nullopt;
    }
    const CExactKey<4> key{{row.mass, row.pulleyRadius, row.weightRadius, *row.height}};
    // The size before the insertion is the position that a new series is about to take.
    const auto [found, added] = m_index.try_emplace(key, m_series.size());
    if (added) {
        CSeries& series = m_series.emplace_back();
        series.mass = row.mass;
        series.pulleyRadius = row.pulleyRadius;
        series.weightRadius = row.weightRadius;
        series.height = *row.height;
        m_times.emplace_back();
    }
    const std::size_t index = found->second;
    m_series[index].runs.push_back(row.run);
    m_times[index].push_back(*row.AnalysisTime(m_source));
    return index;
}

void CSeriesIndex::Summarise(std::size_t index) {
    CSeries& series = m_series[index];
    const std::vector<double>& times = m_times[index];
    const double n = static_cast<double>(times.size());
    double sum = 0.0;
    for (const double t : times) {
        sum += t;
    }
    series.meanTime = sum / n;
    series.timeDeviation.reset();
    if (times.size() > 1) {
        double squares = 0.0;
        for (const double t : times) {
            squares += (t - series.meanTime) * (t - series.meanTime);
        }
        series.timeDeviation = std::sqrt(squares / (n - 1.0));
    }
    series.derived = CDerived::From(series.mass, series.pulleyRadius, series.weightRadius,
                                    series.height, series.meanTime);
    Propagate(series);
}

bool CSeriesIndex::SetTimeUncertainty(const CTimeUncertainty& time) {
    if (time == m_time) {
        return false;
    }
    // Means and deviations do not depend on this uncertainty, so Propagate is enough and the times
    // are not read again.
    m_time = time;
    for (CSeries& series : m_series) {
        Propagate(series);
    }
    return true;
}

void CSeriesIndex::Propagate(CSeries& series) const {
    const double n = static_cast<double>(series.Count());
    const double spread = series.timeDeviation.value_or(0.0);
    // With a spread of 0.03 s, a random part of 0.04 s, no fixed part and 4 runs this gives
    // √(0.0025 / 4) = 0.025 s.
    series.timeUncertainty = std::sqrt((spread * spread + m_time.random * m_time.random) / n +
                                       m_time.fixed * m_time.fixed);
    series.uncertainty.reset();
    if (series.derived) {
        series.uncertainty = CDerivedUncertainty::Of(
            *series.derived, series.mass, series.pulleyRadius, series.height, series.meanTime,
            series.timeUncertainty, CUncertainty::kHeight);
    }
}
