#pragma once

#include <QTableWidget>
#include <span>

#include "Series.h"

// The table of the repeats: for each set-up of valid runs with equal m, r, R and h, how many
// runs, their mean time and its spread, and the values derived from the mean time. Read-only.
// User-interface thread only.
class CSeriesTable : public QTableWidget {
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
        kColumnCount,
    };
    static constexpr int kFirstDerived = kAcceleration;
    static constexpr int kLastDerived = kDifference;

    explicit CSeriesTable(QWidget* parent = nullptr);

    void Show(std::span<const CSeries> series);
    void ShowCalculations(bool shown);

private:
    void ShowSeries(int index, const CSeries& series);
    void ShowDerived(int index, const CSeries& series);
};
