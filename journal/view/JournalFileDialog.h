#pragma once

#include <QCoreApplication>
#include <QFileDialog>
#include <optional>

class QFileInfo;
class QLineEdit;

// The file dialog of the journal's window, to open or to save: Qt's own dialog (its widgets,
// not the desktop's), whose Enter and Open or Save button take the name in its name field, as
// typed or pasted, every time.
//
// Qt's dialog decides from the rows selected in its file list before the typed name, and it
// selects every existing folder that a typed path passes ("/", "/tmp", ..., the dialog's own
// folder), dropping each at the next key only while the name field holds the application's
// focus. On X the dialog's activation comes and goes asynchronously as its completer's popup
// grabs and releases the keyboard, so a folder could stay selected: Enter then went to that
// folder (its own, so nowhere), emptied the name, left the popup open and opened nothing, and so
// again at every Enter. Here the typed name alone decides, by the dialog's rules: relative to the
// dialog's folder, `~` for the home folder, one name in double quotes as that name. And while the
// name field lacks that focus, Qt's dialog writes the names of the files selected in its list
// into the field, also in the middle of a key of the student's that selected one: what was typed
// gave way to the bare name ("sub/a.csv" became "a.csv", and a quote typed next went after it).
// Here the student's own edit stands.
//
// User-interface thread only.
class CJournalFileDialog : public QFileDialog {
    Q_DECLARE_TR_FUNCTIONS(CJournalFileDialog)

public:
    CJournalFileDialog(QWidget* parent, const QString& title, const QString& folder,
                       const QString& filter, AcceptMode mode);

    // The absolute path that `typed` names in `folder`.
    static QString Resolve(const QString& typed, const QString& folder);

    // The file taken, once exec() returned Accepted.
    QString ChosenPath() const;

    void accept() override;

protected:
    // The name field; a native dialog of the desktop has none.
    QLineEdit* NameField() const;
    // A warning over the dialog, its text shown as plain text.
    void Warn(const QString& text);

private:
    void KeepTheStudentsEdits(QLineEdit& field);
    QString TypedPath(const QLineEdit& field) const;
    // Whether `file` may be taken: an existing file to open; to save, a name in an existing
    // folder, and an existing file only once the student agreed to replace it.
    bool Takes(const QFileInfo& file);

    QString m_chosen;
    // The name field's text as the student's last edit left it, until the field has told of it.
    std::optional<QString> m_edited;
};
