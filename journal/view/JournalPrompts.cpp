#include "JournalPrompts.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <algorithm>

#include "JournalFileDialog.h"
#include "JournalSettings.h"
#include "SaveFileDialog.h"

namespace {
const QString kTitle = QStringLiteral("Lab journal");

// The file dialogs open where the student saved or opened a file last, also after a restart;
// in the home folder the first time, or when that folder has gone.
QString StartFolder() {
    const QString kept = CJournalSettings::LastFolder();
    return !kept.isEmpty() && QFileInfo(kept).isDir() ? kept : QDir::homePath();
}

void KeepFolderOf(const QString& path) {
    CJournalSettings::SetLastFolder(QFileInfo(path).absolutePath());
}

CSaveChoice AskSaveChoice(QWidget* parent, const QString& title, const QString& suggested,
                          const QStringList& filters) {
    CSaveFileDialog dialog(parent, title, StartFolder(), QString());
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(0));
    dialog.setDefaultSuffix(QFileInfo(suggested).suffix());
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    const QString path = dialog.ChosenPath();
    KeepFolderOf(path);
    return {path, std::max(0, static_cast<int>(filters.indexOf(dialog.selectedNameFilter())))};
}

QString AskOpenPath(QWidget* parent, const QString& title, const QString& filter) {
    CJournalFileDialog dialog(parent, title, StartFolder(), filter, QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    const QString path = dialog.ChosenPath();
    KeepFolderOf(path);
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
    const auto savePath = [](QWidget* parent, const QString& title, const QString& suggested,
                             const QString& filter) {
        return AskSaveChoice(parent, title, suggested, filter.split(QStringLiteral(";;"))).path;
    };
    return {savePath, &AskSaveChoice, &AskOpenPath, &AskConfirm, &Report};
}
