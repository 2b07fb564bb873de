#include "TableCells.h"

#include <QHeaderView>
#include <QTableWidget>

#include "Device.h"
#include "ValueText.h"

namespace {
constexpr int kRowPadding = 6;  // pixels above and below a line of text in a row

QString WithNumbers(const char* toolTip) {
    return QString::fromUtf8(toolTip)
        .replace(QStringLiteral("{g}"), CValueText::Shown(CDevice::kGravity))
        .replace(QStringLiteral("{4m0}"), CValueText::Shown(CDevice::kRodWeightsMass))
        .replace(QStringLiteral("{I0}"), CValueText::Shown(CDevice::kCrossInertia))
        .replace(QStringLiteral("{hmax}"), CValueText::Shown(CDevice::kMaxHeightCm));
}
}  // namespace

void CTableCells::Prepare(QTableWidget& table, std::span<const Heading> headings) {
    table.setColumnCount(static_cast<int>(headings.size()));
    for (std::size_t i = 0; i < headings.size(); ++i) {
        auto* item = new QTableWidgetItem(QString::fromUtf8(headings[i].text));
        item->setToolTip(WithNumbers(headings[i].toolTip));
        table.setHorizontalHeaderItem(static_cast<int>(i), item);
    }
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table for the window's next control, as in any form; the arrows still move
    // from cell to cell.
    table.setTabKeyNavigation(false);
    table.setAlternatingRowColors(true);
    table.horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table.verticalHeader()->hide();
    table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + kRowPadding);
}

QTableWidgetItem& CTableCells::Set(QTableWidget& table, int row, int column, const QString& text,
                                   Qt::Alignment alignment) {
    QTableWidgetItem* item = table.item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        item->setTextAlignment(alignment);
        table.setItem(row, column, item);
    }
    if (item->text() != text) {
        item->setText(text);
    }
    return *item;
}

void CTableCells::SetMuted(const QTableWidget& table, QTableWidgetItem& item, bool muted) {
    // Unchanged data is not written again: it would reset an open editor in the row.
    const QVariant colour =
        muted ? QVariant(QBrush(table.palette().color(QPalette::Disabled, QPalette::Text)))
              : QVariant();
    if (item.data(Qt::ForegroundRole) != colour) {
        item.setData(Qt::ForegroundRole, colour);
    }
}

void CTableCells::SetHeadingBold(QTableWidget& table, int column, bool bold) {
    QTableWidgetItem* heading = table.horizontalHeaderItem(column);
    if (heading == nullptr) {
        return;
    }
    QFont font = table.horizontalHeader()->font();
    font.setBold(bold);
    heading->setFont(font);
}

void CTableCells::SetDerived(QTableWidget& table, int row, int firstColumn,
                             const std::optional<CDerived>& derived) {
    const auto text = [&derived](double CDerived::*value) {
        return derived ? CValueText::Derived((*derived).*value) : QString();
    };
    int column = firstColumn;
    Set(table, row, column++, text(&CDerived::acceleration));
    Set(table, row, column++, text(&CDerived::angularAcceleration));
    Set(table, row, column++, text(&CDerived::torque));
    Set(table, row, column++, text(&CDerived::inertia));
    Set(table, row, column++, text(&CDerived::inertiaTheory));
    Set(table, row, column, derived ? CValueText::Percent(derived->differencePercent) : QString());
}
