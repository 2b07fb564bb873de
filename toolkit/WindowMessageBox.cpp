#include "WindowMessageBox.h"

#include <QApplication>
#include <QMessageBox>

#include "WinApp.h"

int ShowWindowMessageBox(std::string_view text, unsigned /*type*/) {
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(AfxGetAppName()),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
    return IDOK;
}

MessageBoxHandler InstallWindowMessageBox() {
    return InstallMessageBoxHandler(&ShowWindowMessageBox);
}
