#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "JournalRow.h"
#include "LabObserver.h"
#include "Plot.h"
#include "RunTracker.h"
#include "Series.h"
#include "TimeSource.h"

// The lab journal: a row for every run that STOP ends, whether it counts, its light gate, and
// the analysis of the repeats. Used on the user-interface thread only, so it has no lock; its
// observer calls do no more than bookkeeping and the light gate's few thousand model steps.
class CJournal final : public ILabObserver {
public:
    void OnStart() override;
    void OnStop(const CRunReading& reading) override;
    void OnNewExperiment() override;
    void OnCargoToggled() override;

    const std::vector<CJournalRow>& GetRows() const { return m_rows; }
    std::vector<CSeries> GetSeries() const;
    CPlot GetPlot(CPlot::Kind kind) const;

    TimeSource GetTimeSource() const { return m_timeSource; }
    void SetTimeSource(TimeSource source);

    // Indices past the end are ignored; run numbers are kept, not renumbered.
    void DeleteRows(std::vector<std::size_t> indices);
    // Empties the table; the next run is number 1 again. A run in progress is still recorded.
    void Clear();
    // Ignored for an index past the end.
    void SetNote(std::size_t index, std::string note);

    std::string Csv() const;
    std::string TabSeparated() const;
    // The caller has saved Csv(): what is in the table now is safe.
    void MarkExported();
    // True while the table holds rows that changed since the last export, so that closing
    // would lose work.
    bool HasUnexportedRows() const;

private:
    void Changed() { m_bExported = false; }

    CRunTracker m_tracker;
    std::vector<CJournalRow> m_rows;
    int m_nNextRun = 1;
    TimeSource m_timeSource = TimeSource::Stopwatch;
    bool m_bExported = true;  // nothing changed since the last export (or since the start)
};
