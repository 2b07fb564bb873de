#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "JournalRow.h"
#include "Plot.h"
#include "RunTracker.h"
#include "Series.h"
#include "TimeSource.h"

// The lab journal: a row for every run that STOP ends, whether it counts, its light gate, and
// the analysis of the repeats. Used on the user-interface thread only, so it has no lock.
//
// The laboratory window tells it of its runs, after its handlers' own work and only for actions
// that took effect (a START that the dialog ignores during a run is not told). The pulley, R and
// h need no call of their own: they cannot change during a run, or do not change the motion,
// and STOP's reading carries them. The calls do no more than bookkeeping and the light gate's
// few thousand model steps; they never block and take no lock (a caller may hold one).
class CJournal final {
public:
    void OnStart();
    // Returns whether the STOP ended a run, and so added a row.
    bool OnStop(const CRunReading& reading);
    // "New experiment": the cargo back at the 0 cm mark, at rest.
    void OnNewExperiment();
    // One cargo check box clicked, whether or not a run is in progress.
    void OnCargoToggled();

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
