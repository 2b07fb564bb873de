#include "SaveFileDialog.h"

#include <QLineEdit>
#include <QMessageBox>

CSaveFileDialog::CSaveFileDialog(QWidget* parent, const QString& title, const QString& folder,
                                 const QString& filter)
    : QFileDialog(parent, title, folder, filter) {
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
}

QString CSaveFileDialog::RefusalText(const QString& name) {
    return QStringLiteral(
               "The name \u201c%1\u201d holds a double quote (\"), which the file dialog would "
               "take for a list of names and so save under another.\n\nPlease choose a name "
               "without one.")
        .arg(name);
}

// The dialog's own name field; a native dialog of the desktop has none, and takes names as
// they are.
void CSaveFileDialog::accept() {
    const auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name != nullptr && name->text().contains(QLatin1Char('"'))) {
        QMessageBox::warning(this, windowTitle(), RefusalText(name->text()));
        return;
    }
    QFileDialog::accept();
}
