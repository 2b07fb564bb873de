#pragma once

#include <QByteArray>
#include <QDateTime>

#include "Journal.h"

// The lab report of a journal as one PDF document of A4 pages, for a student to hand in: when it
// was made and which time the analysis takes; the set-up of each series; the table of runs with
// their validity and the values derived from each; the series with their mean times, deviations
// and derived values; each plot drawn as vectors with its fitted lines, their equations and the
// fits' standard errors; and the formulas used. Tables that run over a page repeat their
// headings; the pages are numbered. Its text is real text, so that a reader can search and copy
// it. User-interface thread only (it lays out Qt's tables and charts).
class CLabReport {
public:
    // The report of `journal` as it is now, dated `made`.
    static QByteArray Pdf(const CJournal& journal, const QDateTime& made);
};
