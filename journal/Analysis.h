#pragma once

#include <array>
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
// linearised plots of them, kept up to date a row at a time, and the stopwatch's delay against
// the light gate, which gives a stopwatch time its uncertainty (Uncertainty.h). A row added costs
// the mean over the repeats of its series and, on each plot, the fit of the line that series is
// on, whatever else the journal holds; a row that changes the runs' time uncertainty (a stopwatch
// time with its gate) costs a few operations more for each series and point, and no allocation.
// Not thread-safe: the journal's thread only.
class CAnalysis {
public:
    explicit CAnalysis(TimeSource source);

    // `row` was added after the rows analysed so far.
    void Add(const CJournalRow& row);
    // The analysis of `rows` instead of these.
    void Rebuild(std::span<const CJournalRow> rows);

    const std::vector<CSeries>& GetSeries() const { return m_index.GetSeries(); }
    const CPlot& GetPlot(CPlot::Kind kind) const;
    const CStopwatchDelay& GetStopwatchDelay() const { return m_delay; }
    // The uncertainty of a run's time from this analysis's source.
    CTimeUncertainty GetTimeUncertainty() const;

private:
    CStopwatchDelay m_delay;
    CSeriesIndex m_index;
    std::array<CPlot, CPlot::kKinds.size()> m_plots;  // in the order of CPlot::kKinds
};
