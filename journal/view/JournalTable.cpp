#include "JournalTable.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "TableCells.h"

namespace {
constexpr int kRowPadding = 6;       // pixels above and below a line of text in a row
constexpr int kMaxColumnChars = 48;  // the widest a text widens its column to, in characters
}  // namespace

CJournalTable::CJournalTable(CTableCells* cells, QWidget* parent)
    : QTableView(parent), m_pCells(cells) {
    m_pCells->setParent(this);
    setModel(m_pCells);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table for the window's next control, as in any form; the arrows still move
    // from cell to cell.
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPadding);
    NarrowToHeadings();
    ConnectFits();
}

int CJournalTable::RowCount() const {
    return m_pCells->rowCount();
}

void CJournalTable::ShowColumns(int first, int last, bool shown) {
    for (int column = first; column <= last; ++column) {
        setColumnHidden(column, !shown);
    }
    FitSoon();
}

void CJournalTable::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    FitSoon();
}

void CJournalTable::ConnectFits() {
    const auto fit = [this] { FitSoon(); };
    connect(m_pCells, &QAbstractItemModel::rowsInserted, this, fit);
    connect(m_pCells, &QAbstractItemModel::rowsRemoved, this, fit);
    connect(m_pCells, &QAbstractItemModel::dataChanged, this, fit);
    connect(m_pCells, &QAbstractItemModel::headerDataChanged, this, fit);
    connect(m_pCells, &QAbstractItemModel::modelReset, this, [this] {
        NarrowToHeadings();
        FitSoon();
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, fit);
}

void CJournalTable::NarrowToHeadings() {
    for (int column = 0; column < m_pCells->columnCount(); ++column) {
        horizontalHeader()->resizeSection(column, horizontalHeader()->sectionSizeHint(column));
    }
}

// On the event loop, once the view has laid out what changed: one measure for any number of
// changes.
void CJournalTable::FitSoon() {
    if (m_bFitPending) {
        return;
    }
    m_bFitPending = true;
    QTimer::singleShot(0, this, [this] {
        m_bFitPending = false;
        FitRowsInSight();
    });
}

void CJournalTable::FitRowsInSight() {
    if (m_pCells->rowCount() == 0) {
        return;
    }
    const int first = std::max(rowAt(0), 0);
    int last = rowAt(viewport()->height() - 1);
    if (last < 0) {
        last = m_pCells->rowCount() - 1;
    }
    QHeaderView& header = *horizontalHeader();
    const int widest = fontMetrics().averageCharWidth() * kMaxColumnChars;
    // The last column stretches over what the others leave.
    const int columns = m_pCells->columnCount() - (header.stretchLastSection() ? 1 : 0);
    for (int column = 0; column < columns; ++column) {
        if (isColumnHidden(column)) {
            continue;
        }
        int needed = header.sectionSizeHint(column);
        for (int row = first; row <= last; ++row) {
            needed = std::max(needed, WidthOf(m_pCells->Text(row, column)));
        }
        needed = std::min(needed, std::max(widest, header.sectionSizeHint(column)));
        if (needed > header.sectionSize(column)) {
            header.resizeSection(column, needed);
        }
    }
}

// As the item delegate lays a cell out: the text between the focus frame's margins.
int CJournalTable::WidthOf(const QString& text) const {
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return fontMetrics().horizontalAdvance(text) + 2 * margin + 1;
}
