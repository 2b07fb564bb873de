#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "DerivedColumns.h"
#include "Journal.h"
#include "TableCells.h"
#include "Uncertainty.h"

// The cells of the journal's table of runs: what the laboratory window showed at STOP, whether
// the run counts and if not why (those rows greyed), the values derived from the time the
// analysis takes, and the student's note. The times and the height of a run that counts, and the
// values derived from them, are shown with their standard uncertainties (Uncertainty.h), which
// follow the stopwatch's delays over the whole journal. User-interface thread only.
class CRunCells final : public CTableCells {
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
        kAgreement,
        kNote,
        kColumnCount,
    };
    static constexpr int kFirstDerived = kAcceleration;
    static constexpr int kLastDerived = kAgreement;
    static_assert(kLastDerived - kFirstDerived + 1 == CDerivedColumns::kCount);

    // Takes the note a student typed for the row at `index`.
    using NoteEditor = std::function<void(std::size_t index, std::string note)>;

    // The rows of `journal` as they are now; `journal` must outlive the cells. With `editNote`,
    // the note column is editable and an edit goes to it; without, every cell is read-only.
    explicit CRunCells(const CJournal& journal, NoteEditor editNote = {},
                       QObject* parent = nullptr);

    // Follows the journal: rows added at the end are inserted; a change of the time source
    // changes the derived columns and the bold heading, and one of the stopwatch's u(t) the
    // times and the derived columns; a new edition of the journal (rows deleted or replaced, a
    // note edited elsewhere) resets the table.
    void Refresh();

    QString Text(int row, int column) const override;
    std::optional<double> Number(int row, int column) const override;
    bool IsMuted(int row) const override;

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

protected:
    bool IsText(int column) const override;

private:
    const CJournalRow* RowAt(int row) const;
    void ShowTimeSource();
    // The uncertainty of a time from `source`, as shown.
    CTimeUncertainty TimeUncertainty(TimeSource source) const;
    // The text of a reading of the row at `row` (h, t or the light gate's t).
    QString ReadingText(int row, int column) const;

    const CJournal& m_journal;
    NoteEditor m_editNote;
    std::uint64_t m_nEdition;      // of the journal, as the rows shown are of it
    TimeSource m_source;           // of the derived values shown
    CTimeUncertainty m_stopwatch;  // u(t) of a stopwatch time, as shown
};
