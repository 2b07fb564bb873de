#pragma once

#include <QTableView>

#include "DeferredCall.h"

class CTableCells;

// A view of one of the journal's tables (TableCells.h): whole rows selected, compact rows
// without numbers of their own, Tab leaving the table for the window's next control. A refresh
// costs what is in sight: the columns are never measured over every row, but widened to the
// widest text of the rows in sight whenever those change (a change of the model, a scroll, a
// resize), up to a limit; the student may widen or narrow them. User-interface thread only.
class CJournalTable : public QTableView {
public:
    // Rows the table shows.
    int RowCount() const;
    // Shows or hides the columns from `first` to `last`.
    void ShowColumns(int first, int last, bool shown);

protected:
    // Shows `cells`, which the view takes.
    explicit CJournalTable(CTableCells* cells, QWidget* parent);

    void resizeEvent(QResizeEvent* event) override;

private:
    void ConnectFits();
    // Widths back to those of the headings: the texts that widened them may be gone.
    void NarrowToHeadings();
    void FitRowsInSight();
    int WidthOf(const QString& text) const;

    CTableCells* m_pCells;  // owned by the view
    // Once the view has laid out what changed: one measure for any number of changes.
    CDeferredCall m_fit{this, [this] { FitRowsInSight(); }};
};
