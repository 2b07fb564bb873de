#include "JournalTable.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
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
    m_fit.Request();
}

void CJournalTable::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    m_fit.Request();
}

void CJournalTable::ConnectFits() {
    const auto fit = [this] { m_fit.Request(); };
    connect(m_pCells, &QAbstractItemModel::rowsInserted, this, fit);
    connect(m_pCells, &QAbstractItemModel::rowsRemoved, this, fit);
    connect(m_pCells, &QAbstractItemModel::dataChanged, this, fit);
    connect(m_pCells, &QAbstractItemModel::headerDataChanged, this, fit);
    connect(m_pCells, &QAbstractItemModel::modelReset, this, [this] {
        NarrowToHeadings();
        m_fit.Request();
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, fit);
}

void CJournalTable::NarrowToHeadings() {
    for (int column = 0; column < m_pCells->columnCount(); ++column) {
        horizontalHeader()->resizeSection(column, horizontalHeader()->sectionSizeHint(column));
    }
}

void CJournalTable::FitRowsInSight() {
    // A table out of sight has no rows in sight: it fits them when it is shown (resizeEvent).
    if (m_pCells->rowCount() == 0 || !isVisible() || viewport()->height() <= 0) {
        return;
    }
    const int first = std::max(rowAt(0), 0);
    int last = rowAt(viewport()->height() - 1);
    if (last < 0) {  // the rows end above the bottom of the view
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

// As the item delegate lays a cell out: the text between the focus frame's margins, in a cell
// one pixel narrower than its column (the grid), with a pixel or two to spare for the rounding of
// the text's layout, which the delegate would otherwise elide.
int CJournalTable::WidthOf(const QString& text) const {
    constexpr int kGridAndRounding = 3;  // pixels
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return fontMetrics().horizontalAdvance(text) + 2 * margin + kGridAndRounding;
}
