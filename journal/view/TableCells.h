#pragma once

#include <QString>
#include <Qt>
#include <optional>
#include <span>

#include "Derived.h"

class QTableWidget;
class QTableWidgetItem;

// Cells of the journal's tables, written in place: an item is made once and its data written
// only when it changes, so that a refresh leaves an open editor, the selection and the scroll
// position alone (the view puts the model's data back into an editor whose item changed).
class CTableCells {
public:
    struct Heading {
        const char* text;  // the quantity and its unit, as "m (kg)"
        // How it is measured or computed; {g}, {4m0}, {I0} and {hmax} stand for the
        // apparatus's g (m/s²), 4·m0 (kg), I0 (kg·m²) and the ruler's reach (cm).
        const char* toolTip;
    };

    // Columns with `headings`, sized to their contents; whole rows selected; compact rows
    // without numbers of their own; Tab leaves the table.
    static void Prepare(QTableWidget& table, std::span<const Heading> headings);
    // The read-only item at `row`, `column`, made if missing, showing `text`.
    static QTableWidgetItem& Set(QTableWidget& table, int row, int column, const QString& text,
                                 Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter);
    // The six derived values a, epsilon, M, I, I theory and the difference in % in the columns
    // from `firstColumn` on, in that order; blank cells without them.
    static void SetDerived(QTableWidget& table, int row, int firstColumn,
                           const std::optional<CDerived>& derived);
    // Greys a cell of a row that does not count, or gives it the table's own colour again.
    static void SetMuted(const QTableWidget& table, QTableWidgetItem& item, bool muted);
    // Shows the heading of `column` in bold, or in the header's own font.
    static void SetHeadingBold(QTableWidget& table, int column, bool bold);
};
