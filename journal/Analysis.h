#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "JournalRow.h"
#include "Plot.h"
#include "Series.h"
#include "SeriesIndex.h"
#include "StopwatchDelay.h"
#include "TimeSource.h"
#include "Uncertainty.h"

// The analysis of a journal's rows with the times of one source: the series of repeats and the
// linearised plots of them, and the stopwatch's delay against the light gate, which gives a
// stopwatch time its uncertainty (Uncertainty.h).
//
// A row added costs its delay and the mean over the repeats of its series, whatever else the
// journal holds. What a row changes beyond its series is left to the next read that needs it:
// a stopwatch time with its gate changes the runs' time uncertainty, and with it every series'
// uncertainties, every point and every fit; a series placed changes the fit of its line on each
// plot. GetSeries brings the series up to date (a few operations each when the time
// uncertainty changed), GetPlot that one plot (the new points placed and their lines fitted, or
// every point and line when the uncertainties changed; made anew only after Rebuild), so runs
// added between two reads cost one update, and a plot nobody looks at costs nothing. What a read
// gives is what the analysis of the same rows from scratch gives.
//
// Not thread-safe, reads included (they update): the journal's thread only.
class CAnalysis {
public:
    explicit CAnalysis(TimeSource source);

    // `row` was added after the rows analysed so far.
    void Add(const CJournalRow& row);
    // The analysis of `rows` instead of these.
    void Rebuild(std::span<const CJournalRow> rows);

    const std::vector<CSeries>& GetSeries() const;
    const CPlot& GetPlot(CPlot::Kind kind) const;
    const CStopwatchDelay& GetStopwatchDelay() const { return m_delay; }
    // The uncertainty of a run's time from this analysis's source.
    CTimeUncertainty GetTimeUncertainty() const;

private:
    // A plot and what it has not yet taken in.
    struct CPendingPlot {
        explicit CPendingPlot(CPlot::Kind kind) : plot(kind) {}

        CPlot plot;
        std::vector<std::size_t> placed;  // series new or changed since, in the order of change
        bool refresh = false;             // every series' uncertainties changed since
        bool rebuild = false;             // the series were made anew since
    };

    // The series' uncertainties follow the runs' time uncertainty; every plot is told if they
    // changed.
    void UpdateSeries() const;
    void UpdatePlot(CPendingPlot& pending) const;

    CStopwatchDelay m_delay;
    mutable CSeriesIndex m_index;
    mutable std::array<CPendingPlot, CPlot::kKinds.size()> m_plots;  // in the order of kKinds
};
