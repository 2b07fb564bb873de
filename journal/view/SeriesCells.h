#pragma once

#include "DerivedColumns.h"
#include "Journal.h"
#include "TableCells.h"

// The cells of the journal's table of repeats: for each set-up of valid runs with equal m, r, R
// and h, its runs, how many, their mean time ± its standard uncertainty and their spread, and the
// values derived from the mean time ± theirs (Series.h). Read-only. User-interface thread only.
class CSeriesCells final : public CTableCells {
public:
    enum Column {
        kRuns,
        kCount,
        kMass,
        kPulleyRadius,
        kWeightRadius,
        kHeight,
        kMeanTime,
        kTimeDeviation,
        kAcceleration,
        kAngularAcceleration,
        kTorque,
        kInertia,
        kInertiaTheory,
        kDifference,
        kAgreement,
        kColumnCount,
    };
    static constexpr int kFirstDerived = kAcceleration;
    static constexpr int kLastDerived = kAgreement;
    static_assert(kLastDerived - kFirstDerived + 1 == CDerivedColumns::kCount);
    // Runs a cell of the runs lists; a series of more ends its list with how many it has.
    static constexpr std::size_t kListedRuns = 100;

    // The series of `journal` as they are now; `journal` must outlive the cells.
    explicit CSeriesCells(const CJournal& journal, QObject* parent = nullptr);

    // Follows the journal's series. A run changes its own series or adds one at the end, but a
    // change of the time source or of the rows can change any: the series past those shown are
    // added or removed, and the others changed, in place, as a view keeps its selection by row.
    void Refresh();

    QString Text(int row, int column) const override;
    std::optional<double> Number(int row, int column) const override;
    bool IsMuted(int row) const override;

protected:
    bool IsText(int column) const override;
    // The runs of a series, for a column too narrow to show them all.
    QString CellToolTip(int row, int column) const override;

private:
    const CSeries* SeriesAt(int row) const;

    const CJournal& m_journal;
};
