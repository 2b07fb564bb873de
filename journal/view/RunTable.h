#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "Journal.h"
#include "JournalTable.h"
#include "RunCells.h"

// The table of the journal's rows (RunCells.h): rows that do not count are greyed and say why;
// only the note column is editable. User-interface thread only.
class CRunTable : public CJournalTable {
public:
    using Column = CRunCells::Column;
    using enum CRunCells::Column;
    static constexpr int kFirstDerived = CRunCells::kFirstDerived;
    static constexpr int kLastDerived = CRunCells::kLastDerived;

    // The rows of `journal`, which must outlive the table; a note the student edits goes to
    // `editNote`.
    CRunTable(const CJournal& journal, CRunCells::NoteEditor editNote, QWidget* parent = nullptr);

    // Follows the journal's rows and time source (CRunCells::Refresh).
    void Refresh();
    void ShowCalculations(bool shown);
    // Indices of the selected rows, ascending.
    std::vector<std::size_t> SelectedRows() const;
    // Selects the rows at `indices` (past the end ignored), in place of the selection.
    void SelectRows(const std::vector<std::size_t>& indices);
    // A note being typed is taken as it stands, as leaving its cell would take it.
    void CommitEdit();

protected:
    // A table that showed the last run still shows it: the latest runs are what a student
    // looks for, and the window's first layout may change its height more than once.
    void resizeEvent(QResizeEvent* event) override;

private:
    CRunTable(CRunCells* cells, QWidget* parent);

    CRunCells* m_pCells;  // owned by the view
};
