#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Analysis.h"
#include "CsvDialect.h"
#include "JournalRow.h"
#include "Plot.h"
#include "RunTracker.h"
#include "Series.h"
#include "Student.h"
#include "TimeSource.h"

// The lab journal: a row for every run that STOP ends, whether it counts, its light gate, and
// the analysis of the repeats. Used on the user-interface thread only, so it has no lock.
//
// Every change (a row added or deleted, a note, the journal cleared or replaced, the time
// source) calls the change handler once it is made, so that whoever keeps the journal's file
// hears of each; the handler runs on the caller's thread and must not change the journal.
//
// The laboratory window tells it of its runs, after its handlers' own work and only for actions
// that took effect (a START that the dialog ignores during a run is not told). The pulley, R and
// h need no call of their own: they cannot change during a run, or do not change the motion,
// and STOP's reading carries them. The calls do no more than bookkeeping and the light gate's
// few thousand model steps; they never block and take no lock (a caller may hold one).
class CJournal final {
public:
    void OnStart();
    // Returns whether the STOP ended a run, and so added a row: not when the journal is at one of
    // its bounds (WhyNotRecording), though the run still ends.
    bool OnStop(const CRunReading& reading);
    // Why a run that ends now would not be recorded: the journal holds CJournalFormat::kMaxRuns
    // runs, or its next number would be past CJournalFormat::kMaxRun; nothing while it records.
    // For the student to be told; Clear (a new journal) records again.
    std::optional<std::string> WhyNotRecording() const;
    // "New experiment": the cargo back at the 0 cm mark, at rest.
    void OnNewExperiment();
    // One cargo check box clicked, whether or not a run is in progress.
    void OnCargoToggled();

    const std::vector<CJournalRow>& GetRows() const { return m_rows; }
    // The series and plots of the rows with the times of the time source chosen. Both sources'
    // are kept up to date as rows come (CAnalysis), so that choosing the other costs nothing.
    const std::vector<CSeries>& GetSeries() const { return Analysis().GetSeries(); }
    const CPlot& GetPlot(CPlot::Kind kind) const { return Analysis().GetPlot(kind); }
    // The stopwatch's delay against the light gate, and the uncertainty of a run's time from
    // `source`, which follows from it (Uncertainty.h).
    const CStopwatchDelay& GetStopwatchDelay() const { return Analysis().GetStopwatchDelay(); }
    CTimeUncertainty GetTimeUncertainty(TimeSource source) const {
        return m_analyses[static_cast<std::size_t>(source)].GetTimeUncertainty();
    }
    // The rows that count for the analysis.
    std::size_t CountValid() const { return m_nValidRows; }
    // Changes other than a row added at the end (rows deleted, cleared or replaced, a note
    // edited) give the journal a new edition, never one that another journal had: a view that
    // showed its first n rows at the same edition has only the rows after them to add.
    std::uint64_t GetEdition() const { return m_nEdition; }

    TimeSource GetTimeSource() const { return m_timeSource; }
    void SetTimeSource(TimeSource source);

    // Rows taken out of the journal, each with the index it had, in ascending order of index.
    using RemovedRows = std::vector<std::pair<std::size_t, CJournalRow>>;
    // Indices past the end are ignored; run numbers are kept, not renumbered. Returns the rows
    // deleted, for InsertRows to put back.
    RemovedRows DeleteRows(std::vector<std::size_t> indices);
    // Puts back rows that DeleteRows took out, each at the index it had (rows recorded since
    // then are at the end, after them).
    void InsertRows(const RemovedRows& rows);
    // Empties the table; the next run is number 1 again. A run in progress is still recorded.
    void Clear();

    // What the journal holds as a document: its rows, the number of its next run, whether they
    // are in a file of the student's (HasUnexportedRows), and whose work it is.
    struct CContent {
        std::vector<CJournalRow> rows;
        int nextRun = 1;
        bool exported = true;
        CStudent student;
    };
    // Puts `content` in place of the journal's, which it returns: one swap opens another
    // document, the same swap again brings the first back as it was. A run in progress is still
    // recorded, into the content swapped in.
    CContent Swap(CContent content);

    // Leaves out the row at `index`, which must count (CJournalRow::MayLeaveOut), for the reason
    // the student gave, cleaned as a note is (SetNote). Ignored for another row or an empty
    // reason. False, and nothing changed, when the reason would take the notes and reasons past
    // CNoteText::kMaxCharactersInAll.
    bool LeaveOut(std::size_t index, std::string why);
    // Takes back the row at `index` (CJournalRow::TakenBack); ignored unless MayTakeBack.
    void TakeBack(std::size_t index);
    // Gives the row at `index` the student's `choice` as it was before, for an undo: leaving out
    // and taking back are undone so. The choice is made one that the journal's file holds: its
    // reason cleaned as LeaveOut cleans it, and taken in only where the light gate alone keeps the
    // run out. Ignored for an index past the end; false as LeaveOut.
    bool SetChoice(std::size_t index, CRowChoice choice);
    // Ignored for an index past the end. Control characters other than tabs and line breaks
    // become spaces, what is not UTF-8 the replacement character, and a note is cut after
    // CNoteText::kMaxCharacters characters (NoteText.h). False, and the note left as it was,
    // when all the journal's notes would hold more than CNoteText::kMaxCharactersInAll.
    bool SetNote(std::size_t index, std::string note);
    // The rows of a journal's file instead of these, within the file's bounds as its reader gives
    // them, and the file's student (cleaned as SetStudent cleans it); the next run is numbered
    // after the highest. A run in progress is still recorded. The rows are as they are in their
    // file, so nothing counts as changed since the last export until the next change
    // (HasUnexportedRows).
    void Replace(std::vector<CJournalRow> rows, CStudent student = {});

    // Whose work the journal is: empty in a new journal, a file's own in one opened from it.
    const CStudent& GetStudent() const { return m_student; }
    // Each field cleaned as CStudent::Cleaned cleans it; a change, unless it changes nothing.
    void SetStudent(CStudent student);

    // Called after every change; nullptr for none.
    void SetChangeHandler(std::function<void()> handler) { m_onChange = std::move(handler); }

    // The journal's file (TableText.h), in the standard dialect unless told otherwise.
    std::string Csv(CCsvDialect dialect = CCsvDialect::Standard()) const;
    // `decimal` separates a number's fraction: the point, or the comma of the user's locale.
    std::string TabSeparated(char decimal = '.') const;
    // Csv() as the journal is now, made when the result is called, on any thread: it holds a copy
    // of the rows, so that the text of a big journal can be built away from the window.
    std::function<std::string()> CsvMaker() const;
    // The caller has saved Csv() to a file of the student's: what is in the table now is there.
    void MarkExported();
    // True while the table holds rows that changed since they were last saved to a file of the
    // student's (exported, saved as, or opened from it) or since they came back from the kept
    // journal.
    bool HasUnexportedRows() const;

private:
    static std::uint64_t NewEdition();
    const CAnalysis& Analysis() const { return m_analyses[static_cast<std::size_t>(m_timeSource)]; }
    // The rows were deleted or replaced: everything derived from them made again.
    void Reanalyse();
    // Only blanks, or nothing: no reason.
    static bool IsBlank(std::string_view text);
    // Each field as CStudent::Cleaned makes it.
    static CStudent Cleaned(CStudent student);
    // The student's characters in a row: its note's and its reason's for leaving it out.
    static std::size_t StudentCharacters(const CJournalRow& row);
    // A change of what is in the table since the last export, then Notify.
    void Changed();
    // The change handler told.
    void Notify();

    CRunTracker m_tracker;
    std::vector<CJournalRow> m_rows;
    // By TimeSource: the stopwatch's, the light gate's.
    std::array<CAnalysis, 2> m_analyses{CAnalysis(TimeSource::Stopwatch),
                                        CAnalysis(TimeSource::LightGate)};
    std::size_t m_nValidRows = 0;
    std::size_t m_nNoteCharacters = 0;  // of all the rows' notes and reasons for leaving out
    std::uint64_t m_nEdition = NewEdition();
    int m_nNextRun = 1;  // at most CJournalFormat::kMaxRun + 1: past the last number a run has
    TimeSource m_timeSource = TimeSource::Stopwatch;
    CStudent m_student;
    // Nothing changed since the last export, or since the rows came from a file or the start.
    bool m_bExported = true;
    std::function<void()> m_onChange;
};
