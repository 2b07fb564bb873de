#include "WindowMessageBox.h"

#include <QApplication>
#include <QMessageBox>

#include "Translations.h"
#include "WinApp.h"

int ShowWindowMessageBox(std::string_view text, unsigned /*type*/) {
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(AfxGetAppName()),
                    Translate(kMessageBoxContext, text), QMessageBox::Ok,
                    QApplication::activeWindow());
    // The classic box shows its text as it is: no markup is guessed at.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return IDOK;
}

MessageBoxHandler InstallWindowMessageBox() {
    return InstallMessageBoxHandler(&ShowWindowMessageBox);
}
