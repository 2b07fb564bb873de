#pragma once

#include <array>
#include <span>
#include <vector>

#include "JournalRow.h"
#include "Plot.h"
#include "Series.h"
#include "SeriesIndex.h"
#include "TimeSource.h"

// The analysis of a journal's rows with the times of one source: the series of repeats and the
// linearised plots of them, kept up to date a row at a time. A row added costs the mean over the
// repeats of its series and, on each plot, the fit of the line that series is on, whatever else
// the journal holds. Not thread-safe: the journal's thread only.
class CAnalysis {
public:
    explicit CAnalysis(TimeSource source);

    // `row` was added after the rows analysed so far.
    void Add(const CJournalRow& row);
    // The analysis of `rows` instead of these.
    void Rebuild(std::span<const CJournalRow> rows);

    const std::vector<CSeries>& GetSeries() const { return m_index.GetSeries(); }
    const CPlot& GetPlot(CPlot::Kind kind) const;

private:
    CSeriesIndex m_index;
    std::array<CPlot, CPlot::kKinds.size()> m_plots;  // in the order of CPlot::kKinds
};
