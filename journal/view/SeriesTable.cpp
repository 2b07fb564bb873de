#include "SeriesTable.h"

#include <QStringList>
#include <array>

#include "TableCells.h"
#include "ValueText.h"

namespace {
constexpr std::array<CTableCells::Heading, CSeriesTable::kColumnCount> kHeadings = {{
    {"runs", "The runs of the series: valid runs with equal m, r, R and h"},
    {"n", "Number of runs in the series"},
    {"m (kg)", "Mass of the cargo on the thread"},
    {"r (m)", "Radius of the pulley step the thread is wound on"},
    {"R (m)", "Distance of the rod weights from the axis"},
    {"h (m)", "Height of the fall"},
    {"mean t (s)", "Mean of the runs' times, from the time source chosen above"},
    {"std. dev. t (s)", "Sample standard deviation of the runs' times (n − 1); from 2 runs"},
    {"a (m/s²)", "From the mean time: a = 2h / t²"},
    {"ε (rad/s²)", "ε = a / r"},
    {"M (N·m)", "M = m·r·(g − a), g = {g} m/s²"},
    {"I (kg·m²)", "I = M / ε"},
    {"I theory (kg·m²)", "I theory = 4·m0·R² + I0 = {4m0} kg · R² + {I0} kg·m²"},
    {"difference (%)", "(I − I theory) / I theory · 100"},
}};

QString RunsText(const CSeries& series) {
    QStringList runs;
    for (const int run : series.runs) {
        runs << QString::number(run);
    }
    return runs.join(QStringLiteral(", "));
}
}  // namespace

CSeriesTable::CSeriesTable(QWidget* parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("seriesTable"));
    CTableCells::Prepare(*this, kHeadings);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void CSeriesTable::Show(std::span<const CSeries> series) {
    setRowCount(static_cast<int>(series.size()));
    for (std::size_t i = 0; i < series.size(); ++i) {
        ShowSeries(static_cast<int>(i), series[i]);
    }
}

void CSeriesTable::ShowCalculations(bool shown) {
    for (int column = kFirstDerived; column <= kLastDerived; ++column) {
        setColumnHidden(column, !shown);
    }
}

void CSeriesTable::ShowSeries(int index, const CSeries& series) {
    CTableCells::Set(*this, index, kRuns, RunsText(series), Qt::AlignLeft | Qt::AlignVCenter);
    CTableCells::Set(*this, index, kCount, QString::number(series.Count()));
    CTableCells::Set(*this, index, kMass, CValueText::Shown(series.mass));
    CTableCells::Set(*this, index, kPulleyRadius, CValueText::Shown(series.pulleyRadius));
    CTableCells::Set(*this, index, kWeightRadius, CValueText::Shown(series.weightRadius));
    CTableCells::Set(*this, index, kHeight, CValueText::Shown(series.height));
    CTableCells::Set(*this, index, kMeanTime, CValueText::Derived(series.meanTime));
    CTableCells::Set(*this, index, kTimeDeviation,
                     series.timeDeviation ? CValueText::Derived(*series.timeDeviation) : QString());
    ShowDerived(index, series);
}

void CSeriesTable::ShowDerived(int index, const CSeries& series) {
    static_assert(kLastDerived - kFirstDerived == 5, "six derived columns in their order");
    CTableCells::SetDerived(*this, index, kFirstDerived, series.derived);
}
