#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "ExactKey.h"
#include "JournalRow.h"
#include "Series.h"
#include "TimeSource.h"
#include "Uncertainty.h"

// The series of a journal's rows with the times of one source, found through a hash map from a
// set-up to its series: a row added costs a look-up and the mean over the repeats of its series,
// whatever else the journal holds. Not thread-safe: the journal's thread only.
class CSeriesIndex {
public:
    // The runs' time uncertainty is `time` until SetTimeUncertainty.
    CSeriesIndex(TimeSource source, CTimeUncertainty time) : m_source(source), m_time(time) {}

    // Takes `row` into the series of its set-up, made if it is the first; returns the index of
    // that series, or nothing for a row without derived values from this source.
    std::optional<std::size_t> Add(const CJournalRow& row);
    // The series of `rows` instead of these, each summarised once.
    void Rebuild(std::span<const CJournalRow> rows);
    // The runs' time uncertainty is `time`: every series' uncertainties follow it, a few
    // operations each. False, and nothing done, when it is the one they have.
    bool SetTimeUncertainty(const CTimeUncertainty& time);

    // In the order of their first run.
    const std::vector<CSeries>& GetSeries() const { return m_series; }
    TimeSource GetSource() const { return m_source; }

private:
    std::optional<std::size_t> Join(const CJournalRow& row);
    void Summarise(std::size_t index);
    void Propagate(CSeries& series) const;

    TimeSource m_source;
    CTimeUncertainty m_time;
    std::vector<CSeries> m_series;
    std::vector<std::vector<double>> m_times;  // of the runs of each series, in its order, s
    std::unordered_map<CExactKey<4>, std::size_t, CExactKeyHash<4>> m_index;  // m, r, R, h
};
