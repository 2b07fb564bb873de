#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstddef>
#include <memory>

#include "Journal.h"
#include "ReportPrinter.h"

// The lab report of a journal as one PDF document, for a student to hand in, on the paper of the
// locale's territory (ReportPaper.h): whose it is (the student's name and class), when it was made,
// which time the analysis takes and which uncertainties the numbers carry; the set-up of each
// series; the table of runs with their validity and the values derived from each, each ± its
// standard uncertainty and against theory; the series with their mean times, deviations and derived
// values, likewise; the stopwatch's delay against the light gate and what it does to I; each plot
// drawn as vectors with its error bars and weighted fits, their equations, the slopes' and
// intercepts' uncertainties, whether the theory lies within 2 u and χ²/ν; and the formulas used.
// Tables that run over a page repeat their headings; the pages are numbered. Its text is real text,
// so that a reader can search and copy it; every text from the journal (a note above all) is shown
// as the plain text it is.
//
// However big the journal, the document stays one that a student hands in and that is laid out
// in seconds: its tables list the last kMaxRunRows runs and the first kMaxSeriesRows series, a
// note's first kMaxNoteCharacters characters and a series' first kListedRuns runs, and say what
// they leave out and where it is whole. The analysis and the plots take every run.
//
// Made in two steps, so that the window never waits for the layout: the constructor takes what
// the report shows from the journal and draws the plots, on the user-interface thread (Qt's
// charts live there; milliseconds at any size, as the tables are bounded); Print lays the
// document out and writes it, on any one thread at a time.
class CLabReport {
public:
    static constexpr std::size_t kMaxRunRows = 1000;
    static constexpr std::size_t kMaxSeriesRows = 1000;
    static constexpr qsizetype kMaxNoteCharacters = 300;  // UTF-16 code units, never splitting one
    static constexpr std::size_t kListedRuns = 20;

    // The report of `journal` as it is now, dated `made`; the journal may change afterwards.
    CLabReport(const CJournal& journal, const QDateTime& made);
    ~CLabReport();
    CLabReport(CLabReport&&) noexcept;
    CLabReport& operator=(CLabReport&&) noexcept;

    // The PDF document, or why there is none; `progress` is told how far it has come and stops
    // it by answering false.
    CReportPrinter::Result Print(const CReportPrinter::Progress& progress) const;
    // The same at once, on the calling thread; empty when it failed.
    static QByteArray Pdf(const CJournal& journal, const QDateTime& made);

private:
    std::unique_ptr<CReportPrinter> m_pPrinter;
};
