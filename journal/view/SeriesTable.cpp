#include "SeriesTable.h"

CSeriesTable::CSeriesTable(const CJournal& journal, QWidget* parent)
    : CSeriesTable(new CSeriesCells(journal), parent) {}

CSeriesTable::CSeriesTable(CSeriesCells* cells, QWidget* parent)
    : CJournalTable(cells, parent), m_pCells(cells) {
    setObjectName(QStringLiteral("seriesTable"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void CSeriesTable::Refresh() {
    m_pCells->Refresh();
}

void CSeriesTable::ShowCalculations(bool shown) {
    ShowColumns(kFirstDerived, kLastDerived, shown);
}
