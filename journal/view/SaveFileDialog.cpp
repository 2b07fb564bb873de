#include "SaveFileDialog.h"

#include <QLineEdit>

CSaveFileDialog::CSaveFileDialog(QWidget* parent, const QString& title, const QString& folder,
                                 const QString& filter)
    : CJournalFileDialog(parent, title, folder, filter, AcceptSave) {}

QString CSaveFileDialog::RefusalText(const QString& name) {
    return QStringLiteral(
               "The name \u201c%1\u201d holds a double quote (\"), which the file dialog would "
               "take for a list of names and so save under another.\n\nPlease choose a name "
               "without one.")
        .arg(name);
}

void CSaveFileDialog::accept() {
    const QLineEdit* name = NameField();
    if (name != nullptr && name->text().contains(QLatin1Char('"'))) {
        Warn(RefusalText(name->text()));
        return;
    }
    CJournalFileDialog::accept();
}
