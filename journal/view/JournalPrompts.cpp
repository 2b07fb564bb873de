#include "JournalPrompts.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <memory>

#include "SaveFileDialog.h"

namespace {
const QString kTitle = QStringLiteral("Lab journal");

// `folder`: where the student saved or opened a file last, where the next file dialog opens.
CSaveChoice AskSaveChoice(QString& folder, QWidget* parent, const QString& title,
                          const QString& suggested, const QStringList& filters) {
    CSaveFileDialog dialog(parent, title, folder, QString());
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(0));
    dialog.setDefaultSuffix(QFileInfo(suggested).suffix());
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    const QString path = dialog.selectedFiles().front();
    folder = QFileInfo(path).absolutePath();
    return {path, std::max(0, static_cast<int>(filters.indexOf(dialog.selectedNameFilter())))};
}

QString AskOpenPath(QString& folder, QWidget* parent, const QString& title, const QString& filter) {
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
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

void Report(QWidget* parent, const QString& message) {
    QMessageBox::warning(parent, kTitle, message);
}
}  // namespace

CJournalPrompts CJournalPrompts::Standard() {
    auto folder = std::make_shared<QString>(QDir::homePath());
    const auto saveChoosing = [folder](QWidget* parent, const QString& title,
                                       const QString& suggested, const QStringList& filters) {
        return AskSaveChoice(*folder, parent, title, suggested, filters);
    };
    const auto savePath = [saveChoosing](QWidget* parent, const QString& title,
                                         const QString& suggested, const QString& filter) {
        return saveChoosing(parent, title, suggested, filter.split(QStringLiteral(";;"))).path;
    };
    const auto openPath = [folder](QWidget* parent, const QString& title, const QString& filter) {
        return AskOpenPath(*folder, parent, title, filter);
    };
    return {savePath, saveChoosing, openPath, &AskConfirm, &Report};
}
