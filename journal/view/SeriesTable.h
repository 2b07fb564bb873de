#pragma once

#include "Journal.h"
#include "JournalTable.h"
#include "SeriesCells.h"

// The table of the repeats (SeriesCells.h). Read-only. User-interface thread only.
class CSeriesTable : public CJournalTable {
public:
    using Column = CSeriesCells::Column;
    using enum CSeriesCells::Column;
    static constexpr int kFirstDerived = CSeriesCells::kFirstDerived;
    static constexpr int kLastDerived = CSeriesCells::kLastDerived;

    // The series of `journal`, which must outlive the table.
    explicit CSeriesTable(const CJournal& journal, QWidget* parent = nullptr);

    // Follows the journal's series (CSeriesCells::Refresh).
    void Refresh();
    void ShowCalculations(bool shown);

private:
    CSeriesTable(CSeriesCells* cells, QWidget* parent);

    CSeriesCells* m_pCells;  // owned by the view
};
