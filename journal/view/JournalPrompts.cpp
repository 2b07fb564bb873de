#include "JournalPrompts.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

namespace {
const QString kTitle = QStringLiteral("Lab journal");

// `folder`: where the student saved last, where the next file dialog opens.
QString AskSavePath(QString& folder, QWidget* parent, const QString& title,
                    const QString& suggested, const QString& filter) {
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QFileInfo(suggested).suffix());
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    const QString path = dialog.selectedFiles().front();
    folder = QFileInfo(path).absolutePath();
    return path;
}

bool AskConfirm(QWidget* parent, const QString& question) {
    return QMessageBox::question(parent, kTitle, question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

CloseAnswer AskOnClose(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Warning, kTitle, question, QMessageBox::NoButton, parent);
    QPushButton* exportButton =
        box.addButton(QStringLiteral("&Export..."), QMessageBox::AcceptRole);
    QPushButton* discardButton =
        box.addButton(QStringLiteral("&Discard"), QMessageBox::DestructiveRole);
    QPushButton* cancelButton = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(exportButton);
    box.setEscapeButton(cancelButton);
    box.exec();
    if (box.clickedButton() == exportButton) {
        return CloseAnswer::Export;
    }
    return box.clickedButton() == discardButton ? CloseAnswer::Discard : CloseAnswer::Cancel;
}

void Report(QWidget* parent, const QString& message) {
    QMessageBox::warning(parent, kTitle, message);
}
}  // namespace

CJournalPrompts CJournalPrompts::Standard() {
    auto folder = std::make_shared<QString>(QDir::homePath());
    const auto savePath = [folder](QWidget* parent, const QString& title, const QString& suggested,
                                   const QString& filter) {
        return AskSavePath(*folder, parent, title, suggested, filter);
    };
    return {savePath, &AskConfirm, &AskOnClose, &Report};
}
