#pragma once

#include <QTableWidget>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "JournalRow.h"
#include "TimeSource.h"

// The table of the journal's rows: what the laboratory window showed at STOP, whether the run
// counts, and the values derived from the time the analysis takes. Rows that do not count are
// greyed and say why. Only the note column is editable. User-interface thread only.
class CRunTable : public QTableWidget {
public:
    enum Column {
        kRun,
        kMass,
        kPulleyRadius,
        kWeightRadius,
        kHeight,
        kTime,
        kGateTime,
        kValidity,
        kAcceleration,
        kAngularAcceleration,
        kTorque,
        kInertia,
        kInertiaTheory,
        kDifference,
        kNote,
        kColumnCount,
    };
    static constexpr int kFirstDerived = kAcceleration;
    static constexpr int kLastDerived = kDifference;

    using NoteEdited = std::function<void(std::size_t row, std::string note)>;

    explicit CRunTable(QWidget* parent = nullptr);

    // Shows `rows` with the values derived from `source`, updating the cells in place.
    void Show(std::span<const CJournalRow> rows, TimeSource source);
    void ShowCalculations(bool shown);
    // Indices of the selected rows, ascending.
    std::vector<std::size_t> SelectedRows() const;
    // Called when the student has edited a row's note.
    void OnNoteEdited(NoteEdited handler) { m_noteEdited = std::move(handler); }
    // A note being typed is taken as it stands, as leaving its cell would take it.
    void CommitEdit();

private:
    void ShowRow(int index, const CJournalRow& row, TimeSource source);
    void ShowDerived(int index, const CJournalRow& row, TimeSource source);
    void ShowNote(int index, const CJournalRow& row);
    void NoteChanged(QTableWidgetItem* item);

    NoteEdited m_noteEdited;
};
