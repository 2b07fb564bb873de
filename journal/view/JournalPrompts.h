#pragma once

#include <QString>
#include <functional>

#include "CloseAnswer.h"

class QWidget;

// The questions the journal's window asks the student, replaceable so that tests can answer
// them. Standard() asks with Qt's file dialog and message boxes, modal to `parent`.
struct CJournalPrompts {
    // The file to write, or an empty string when the student cancelled. `suggested` is a file
    // name whose suffix is added when the student types none; `filter` as for QFileDialog.
    std::function<QString(QWidget* parent, const QString& title, const QString& suggested,
                          const QString& filter)>
        savePath;
    // True to go ahead with what `question` describes.
    std::function<bool(QWidget* parent, const QString& question)> confirm;
    std::function<CloseAnswer(QWidget* parent, const QString& question)> askOnClose;
    // Tells of a failure; the student acknowledges it.
    std::function<void(QWidget* parent, const QString& message)> report;

    static CJournalPrompts Standard();
};
