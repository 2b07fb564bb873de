#include "TableCells.h"

#include <QApplication>
#include <QBrush>
#include <QFont>
#include <QPalette>

#include "Device.h"
#include "ValueText.h"

namespace {
QString WithNumbers(QString toolTip) {
    return toolTip.replace(QStringLiteral("{g}"), CValueText::Shown(CDevice::kGravity))
        .replace(QStringLiteral("{4m0}"), CValueText::Shown(CDevice::kRodWeightsMass))
        .replace(QStringLiteral("{I0}"), CValueText::Shown(CDevice::kCrossInertia))
        .replace(QStringLiteral("{hmax}"), CValueText::Shown(CDevice::kMaxHeightCm));
}
}  // namespace

CTableCells::CTableCells(const std::vector<Heading>& headings, QObject* parent)
    : QAbstractTableModel(parent) {
    for (const Heading& heading : headings) {
        m_headings << QCoreApplication::translate("CTableCells", heading.text);
        m_toolTips << WithNumbers(QCoreApplication::translate("CTableCells", heading.toolTip));
    }
}

int CTableCells::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_nRows;
}

int CTableCells::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_headings.size());
}

QVariant CTableCells::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const int row = index.row();
    const int column = index.column();
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return Text(row, column);
        case Qt::ToolTipRole: {
            const QString tip = CellToolTip(row, column);
            return tip.isEmpty() ? QVariant() : QVariant(tip);
        }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(
                (IsText(column) ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter));
        case Qt::ForegroundRole:
            // The palette of the moment, so that a change of the desktop's theme greys them anew.
            return IsMuted(row) ? QVariant(QBrush(QApplication::palette("QAbstractItemView")
                                                      .color(QPalette::Disabled, QPalette::Text)))
                                : QVariant();
        case kNumberRole: {
            const std::optional<double> number = Number(row, column);
            return number ? QVariant(*number) : QVariant();
        }
        default:
            return {};
    }
}

QVariant CTableCells::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= m_headings.size()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (role) {
        case Qt::DisplayRole:
            return m_headings[section];
        case Qt::ToolTipRole:
            return m_toolTips[section];
        case Qt::FontRole: {
            if (!m_boldHeadings.contains(section)) {
                return {};
            }
            QFont font = QApplication::font("QHeaderView");
            font.setBold(true);
            return font;
        }
        default:
            return {};
    }
}

QString CTableCells::CellToolTip(int, int) const {
    return {};
}

void CTableCells::SetBoldHeadings(std::set<int> columns) {
    if (columns == m_boldHeadings) {
        return;
    }
    std::set<int> changed = columns;
    changed.insert(m_boldHeadings.begin(), m_boldHeadings.end());
    m_boldHeadings = std::move(columns);
    if (!changed.empty()) {
        emit headerDataChanged(Qt::Horizontal, *changed.begin(), *changed.rbegin());
    }
}

void CTableCells::CellsChanged(int first, int last, int firstColumn, int lastColumn) {
    if (first <= last) {
        emit dataChanged(index(first, firstColumn), index(last, lastColumn));
    }
}

void CTableCells::Reshape(int rows) {
    if (rows < m_nRows) {
        beginRemoveRows({}, rows, m_nRows - 1);
        m_nRows = rows;
        endRemoveRows();
    }
    CellsChanged(0, m_nRows - 1, 0, columnCount() - 1);
    if (rows > m_nRows) {
        beginInsertRows({}, m_nRows, rows - 1);
        m_nRows = rows;
        endInsertRows();
    }
}
