#include "RunTable.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <algorithm>
#include <array>

#include "TableCells.h"
#include "ValueText.h"

namespace {
constexpr std::array<CTableCells::Heading, CRunTable::kColumnCount> kHeadings = {{
    {"run", "The run's number, in the order of recording"},
    {"m (kg)", "Mass of the cargo on the thread"},
    {"r (m)", "Radius of the pulley step the thread is wound on"},
    {"R (m)", "Distance of the rod weights from the axis"},
    {"h (m)", "Height of the fall; blank without an accepted height of up to {hmax} cm"},
    {"t (s)", "The stopwatch at STOP"},
    {"light gate t (s)", "When the falling cargo first reached the height marker"},
    {"validity", "Whether the run counts for the analysis, and if not, why"},
    {"a (m/s²)", "Acceleration of the cargo: a = 2h / t²"},
    {"ε (rad/s²)", "Angular acceleration of the cross: ε = a / r"},
    {"M (N·m)", "Torque of the thread: M = m·r·(g − a), g = {g} m/s²"},
    {"I (kg·m²)", "Moment of inertia from the run: I = M / ε"},
    {"I theory (kg·m²)", "I theory = 4·m0·R² + I0 = {4m0} kg · R² + {I0} kg·m²"},
    {"difference (%)", "(I − I theory) / I theory · 100"},
    {"note", "Your own remark on the run: double-click to edit"},
}};

constexpr Qt::Alignment kTextAlignment = Qt::AlignLeft | Qt::AlignVCenter;

QString GateText(const CGateTime& gate) {
    switch (gate.state) {
        case CGateTime::State::None:
            return {};
        case CGateTime::State::Reached:
            return CValueText::Shown(gate.time);
        case CGateTime::State::NotReached:
            return QStringLiteral("not reached");
    }
    return {};
}

QString ValidityText(const CJournalRow& row) {
    return row.IsValid() ? QStringLiteral("valid") : QString::fromUtf8(ReasonText(row.reason));
}
}  // namespace

CRunTable::CRunTable(QWidget* parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("runTable"));
    CTableCells::Prepare(*this, kHeadings);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    horizontalHeader()->setStretchLastSection(true);  // the note
    connect(this, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { NoteChanged(item); });
}

void CRunTable::Show(std::span<const CJournalRow> rows, TimeSource source) {
    const QSignalBlocker blocker(this);
    setRowCount(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ShowRow(static_cast<int>(i), rows[i], source);
    }
    CTableCells::SetHeadingBold(*this, kTime, source == TimeSource::Stopwatch);
    CTableCells::SetHeadingBold(*this, kGateTime, source == TimeSource::LightGate);
}

void CRunTable::ShowCalculations(bool shown) {
    for (int column = kFirstDerived; column <= kLastDerived; ++column) {
        setColumnHidden(column, !shown);
    }
}

std::vector<std::size_t> CRunTable::SelectedRows() const {
    std::vector<std::size_t> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        rows.push_back(static_cast<std::size_t>(index.row()));
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CRunTable::ShowRow(int index, const CJournalRow& row, TimeSource source) {
    CTableCells::Set(*this, index, kRun, QString::number(row.run));
    CTableCells::Set(*this, index, kMass, CValueText::Shown(row.mass));
    CTableCells::Set(*this, index, kPulleyRadius, CValueText::Shown(row.pulleyRadius));
    CTableCells::Set(*this, index, kWeightRadius, CValueText::Shown(row.weightRadius));
    CTableCells::Set(*this, index, kHeight,
                     row.height ? CValueText::Shown(*row.height) : QString());
    CTableCells::Set(*this, index, kTime, CValueText::Shown(row.time));
    CTableCells::Set(*this, index, kGateTime, GateText(row.gate));
    CTableCells::Set(*this, index, kValidity, ValidityText(row), kTextAlignment);
    ShowDerived(index, row, source);
    ShowNote(index, row);
    for (int column = 0; column < kColumnCount; ++column) {
        CTableCells::SetMuted(*this, *item(index, column), !row.IsValid());
    }
}

void CRunTable::ShowDerived(int index, const CJournalRow& row, TimeSource source) {
    static_assert(kLastDerived - kFirstDerived == 5, "six derived columns in their order");
    CTableCells::SetDerived(*this, index, kFirstDerived, row.Derive(source));
}

void CRunTable::ShowNote(int index, const CJournalRow& row) {
    QTableWidgetItem& note =
        CTableCells::Set(*this, index, kNote, QString::fromStdString(row.note), kTextAlignment);
    // Any change of the item, even to the same flags, would reset an open editor to the note.
    const Qt::ItemFlags editable = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
    if (note.flags() != editable) {
        note.setFlags(editable);
    }
}

// The delegate makes its editors on the viewport, which holds no other widget here.
void CRunTable::CommitEdit() {
    if (state() != QAbstractItemView::EditingState) {
        return;
    }
    for (QWidget* editor : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        commitData(editor);
    }
}

void CRunTable::NoteChanged(QTableWidgetItem* item) {
    if (item->column() == kNote && m_noteEdited) {
        m_noteEdited(static_cast<std::size_t>(item->row()), item->text().toStdString());
    }
}
