#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

// The file the student chose to write, and which of the offered kinds.
struct CSaveChoice {
    QString path;  // empty when the student cancelled
    int kind = 0;  // index into the offered filters
};

// The answers to the question before the laboratory closes with runs that would be lost.
enum class EClosingAnswer { Save, Discard, Cancel };

// The questions the journal's window asks the student, replaceable so that tests can answer
// them. Standard() asks with Qt's file dialogs and message boxes, modal to `parent`: its file
// dialogs take the name typed or pasted into them (JournalFileDialog.h), its save dialogs refuse
// a name with a double quote (SaveFileDialog.h), and all open in the folder where the student
// last saved or opened a file.
struct CJournalPrompts {
    // The file to write, or an empty string when the student cancelled. `suggested` is a file
    // name whose suffix is added when the student types none; `filter` as for QFileDialog.
    std::function<QString(QWidget* parent, const QString& title, const QString& suggested,
                          const QString& filter)>
        savePath;
    // The same with a choice among `filters` (the first is chosen at the start).
    std::function<CSaveChoice(QWidget* parent, const QString& title, const QString& suggested,
                              const QStringList& filters)>
        saveChoosing;
    // The file to read, or an empty string when the student cancelled.
    std::function<QString(QWidget* parent, const QString& title, const QString& filter)> openPath;
    // True to go ahead with what `question` describes.
    std::function<bool(QWidget* parent, const QString& question)> confirm;
    // Tells of a failure; the student acknowledges it.
    std::function<void(QWidget* parent, const QString& message)> report;
    // A reason the student types in answer to `question`; nothing when the student cancelled.
    std::function<std::optional<QString>(QWidget* parent, const QString& question)> reason;
    // Asks `question`, with `detail` below it, before the laboratory closes: "Save...",
    // "Discard" or "Cancel" (also Esc).
    std::function<EClosingAnswer(QWidget* parent, const QString& question, const QString& detail)>
        beforeClosing;

    static CJournalPrompts Standard();
};
