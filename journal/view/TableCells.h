#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <Qt>
#include <optional>
#include <set>
#include <vector>

// The cells of one of the journal's tables as a Qt model: each cell's text as shown, the number
// it stands for, whether its row is greyed (a run that does not count), and the headings with
// the tool tips that say how each column is measured or computed. The window's tables show it;
// the lab report reads it, so that both show the same texts. A model of a live journal follows
// it only when told (Refresh in the subclasses), with the signals of what changed, so that a
// view keeps its selection, scroll position and open editor and repaints only what is in sight.
// User-interface thread only.
class CTableCells : public QAbstractTableModel {
public:
    struct Heading {
        // Marked for translation in the context "CTableCells" (QT_TRANSLATE_NOOP), and shown in
        // the user's language.
        const char* text;  // the quantity and its unit, as "m (kg)"
        // How it is measured or computed; {g}, {4m0}, {I0} and {hmax} stand for the
        // apparatus's g (m/s²), 4·m0 (kg), I0 (kg·m²) and the ruler's reach (cm).
        const char* toolTip;
    };

    // The number a cell stands for (a double), where it shows one.
    static constexpr int kNumberRole = Qt::UserRole;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // The text for Qt::DisplayRole and Qt::EditRole, and the roles above.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The heading, its tool tip, and a bold font for the headings made bold.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    QString HeadingText(int column) const { return m_headings.value(column); }
    QString HeadingToolTip(int column) const { return m_toolTips.value(column); }
    // The text of a cell, as its table shows it; blank for a cell without a value.
    virtual QString Text(int row, int column) const = 0;
    virtual std::optional<double> Number(int row, int column) const = 0;
    // Whether `row` is greyed.
    virtual bool IsMuted(int row) const = 0;

protected:
    CTableCells(const std::vector<Heading>& headings, QObject* parent);

    // Columns of words, aligned left; numbers are aligned right.
    virtual bool IsText(int column) const = 0;
    // A tool tip of the cell's own, as plain text; none by default.
    virtual QString CellToolTip(int row, int column) const;

    // The item at `row` of `items`, or nullptr past them: between a change of the journal and
    // the refresh that tells the views of it, a table may show more rows than there are.
    template <typename Item>
    static const Item* ItemAt(const std::vector<Item>& items, int row) {
        return row >= 0 && static_cast<std::size_t>(row) < items.size()
                   ? &items[static_cast<std::size_t>(row)]
                   : nullptr;
    }
    // Rows the views were told of; only the signals of the views' protocol change it.
    int ShownRows() const { return m_nRows; }
    void SetShownRows(int rows) { m_nRows = rows; }
    // Shows the headings of `columns` in bold and the others in the header's own font.
    void SetBoldHeadings(std::set<int> columns);
    // Rows [first, last] and columns [firstColumn, lastColumn] show something else.
    void CellsChanged(int first, int last, int firstColumn, int lastColumn);
    // The views are told of the rows now shown: the rows past them removed or added, and those
    // kept changed.
    void Reshape(int rows);

private:
    QStringList m_headings;
    QStringList m_toolTips;
    std::set<int> m_boldHeadings;
    int m_nRows = 0;
};
