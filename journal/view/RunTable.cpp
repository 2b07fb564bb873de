#include "RunTable.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <algorithm>

#include "NoteEditorDelegate.h"

CRunTable::CRunTable(const CJournal& journal, CRunCells::NoteEditor editNote, QWidget* parent)
    : CRunTable(new CRunCells(journal, std::move(editNote)), parent) {}

CRunTable::CRunTable(CRunCells* cells, QWidget* parent)
    : CJournalTable(cells, parent), m_pCells(cells) {
    setObjectName(QStringLiteral("runTable"));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    horizontalHeader()->setStretchLastSection(true);  // the note
    setItemDelegateForColumn(kNote, new CNoteEditorDelegate(this));
}

void CRunTable::resizeEvent(QResizeEvent* event) {
    const QScrollBar& bar = *verticalScrollBar();
    const bool atEnd = bar.value() == bar.maximum();
    CJournalTable::resizeEvent(event);
    if (atEnd) {
        scrollToBottom();
    }
}

void CRunTable::Refresh() {
    m_pCells->Refresh();
}

void CRunTable::ShowCalculations(bool shown) {
    ShowColumns(kFirstDerived, kLastDerived, shown);
}

std::vector<std::size_t> CRunTable::SelectedRows() const {
    std::vector<std::size_t> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        rows.push_back(static_cast<std::size_t>(index.row()));
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CRunTable::SelectRows(const std::vector<std::size_t>& indices) {
    QItemSelection selection;
    for (const std::size_t i : indices) {
        const QModelIndex index = model()->index(static_cast<int>(i), 0);
        if (index.isValid()) {
            selection.select(index, index);
        }
    }
    selectionModel()->select(selection,
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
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
