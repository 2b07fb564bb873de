#pragma once

#include <QCoreApplication>
#include <QStyledItemDelegate>

// The editor of a note in the table of runs: a line edit that holds the whole note, however long
// (Qt's own editor holds 32 767 UTF-16 code units and cut a longer note as soon as its cell was
// opened: looking at a note changed it). An edit that would take the note past
// CNoteText::kMaxCharacters characters, typed or pasted, is not taken at all, so no character is
// ever split; the editor's tool tip says the bound.
//
// User-interface thread only.
class CNoteEditorDelegate : public QStyledItemDelegate {
    Q_DECLARE_TR_FUNCTIONS(CNoteEditorDelegate)

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
};
