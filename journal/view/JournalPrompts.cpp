#include "JournalPrompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

#include "JournalFileDialog.h"
#include "JournalSettings.h"
#include "SaveFileDialog.h"

namespace {
// The title of the journal's file dialogs and message boxes.
QString Title() {
    return QCoreApplication::translate("CJournalPrompts", "Lab journal");
}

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
    // The first kind's ending, double ones (.kalvex.csv) whole; the suggested name's otherwise.
    const QString suffix = CSaveFileDialog::SuffixOf(filters.value(0));
    dialog.setDefaultSuffix(suffix.isEmpty() ? QFileInfo(suggested).suffix() : suffix);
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

// The texts hold file names and quote files' fields: plain text, never Qt's guess at rich text,
// which would lay out (and load the images of) whatever markup a file holds.
bool AskConfirm(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, Title(), question, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setDefaultButton(QMessageBox::No);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

void Report(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Warning, Title(), message, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::optional<QString> AskReason(QWidget* parent, const QString& question) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(Title());
    dialog.setLabelText(question);
    dialog.setInputMode(QInputDialog::TextInput);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue();
}

// The laboratory's own question, titled as its message boxes are: after the program. The
// detail names folders, so all of it is plain text (an informative text would be Qt's guess).
EClosingAnswer AskBeforeClosing(QWidget* parent, const QString& question, const QString& detail) {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                    question + QStringLiteral("\n\n") + detail, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton* save = box.addButton(QCoreApplication::translate("CJournalPrompts", "&Save..."),
                                      QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QCoreApplication::translate("CJournalPrompts", "&Discard"),
                                         QMessageBox::DestructiveRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(save);
    box.exec();
    if (box.clickedButton() == save) {
        return EClosingAnswer::Save;
    }
    return box.clickedButton() == discard ? EClosingAnswer::Discard : EClosingAnswer::Cancel;
}
}  // namespace

CJournalPrompts CJournalPrompts::Standard() {
    const auto savePath = [](QWidget* parent, const QString& title, const QString& suggested,
                             const QString& filter) {
        return AskSaveChoice(parent, title, suggested, filter.split(QStringLiteral(";;"))).path;
    };
    return {savePath, &AskSaveChoice, &AskOpenPath,     &AskConfirm,
            &Report,  &AskReason,     &AskBeforeClosing};
}
