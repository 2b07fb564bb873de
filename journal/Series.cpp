/*
 * Groups rows in one pass through a temporary CSeriesIndex, whose finished series are copied out.
 */
#include "Series.h"

#include "SeriesIndex.h"

std::vector<CSeries> CSeries::Group(std::span<const CJournalRow> rows, TimeSource source) {
    CSeriesIndex index(source, CUncertainty::Time(source, CStopwatchDelay::Of(rows)));
    index.Rebuild(rows);
    return index.GetSeries();
}
