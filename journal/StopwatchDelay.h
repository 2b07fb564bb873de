#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "JournalRow.h"

// How late the student's stopwatch is against the light gate: the delay t − light gate t over
// the rows that have both times for the analysis (valid runs whose gate was reached). Its mean is
// the student's reaction, a bias of every stopwatch time; its spread is how far one stopwatch
// time can be trusted. Kept up to date a row at a time; not thread-safe.
class CStopwatchDelay {
public:
    // Takes `row`'s delay if it has both times.
    void Add(const CJournalRow& row);

    static CStopwatchDelay Of(std::span<const CJournalRow> rows);

    // Rows with both times.
    std::size_t Count() const { return m_nCount; }
    // Mean delay, s; from 1 row.
    std::optional<double> Mean() const;
    // Sample standard deviation of the delays (n − 1), s; from 2 rows.
    std::optional<double> Deviation() const;

    friend bool operator==(const CStopwatchDelay&, const CStopwatchDelay&) = default;

private:
    // Welford's running mean and sum of squared deviations: a journal of a hundred thousand
    // delays of a few hundredths of a second keeps its spread to the last digits.
    std::size_t m_nCount = 0;
    double m_dMean = 0.0;
    double m_dSquares = 0.0;
};
