#include "JournalFileDialog.h"

#include <pwd.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalBlocker>
#include <array>

namespace {

constexpr QChar kQuote = QLatin1Char('"');
constexpr QChar kTilde = QLatin1Char('~');
constexpr QChar kSeparator = QLatin1Char('/');

// Qt's dialog reads double quotes as around each of several names; one name in quotes is that
// name, blanks and all.
QString Unquoted(const QString& typed) {
    const bool quotedOnce = typed.size() >= 2 && typed.startsWith(kQuote) &&
                            typed.endsWith(kQuote) && typed.count(kQuote) == 2;
    return quotedOnce ? typed.mid(1, typed.size() - 2) : typed;
}

// The home folder of `user`, or of the student when `user` is empty; empty when there is no such
// user.
QString HomeOf(const QString& user) {
    if (user.isEmpty()) {
        return QDir::homePath();
    }
    passwd entry{};
    passwd* found = nullptr;
    std::array<char, 4096> buffer{};
    const QByteArray name = user.toLocal8Bit();
    if (getpwnam_r(name.constData(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr) {
        return {};
    }
    return QString::fromLocal8Bit(entry.pw_dir);
}

// "~" and "~/..." in the home folder, "~user/..." in that user's, as a shell has it.
QString TildeExpanded(const QString& name) {
    if (!name.startsWith(kTilde)) {
        return name;
    }
    const qsizetype separator = name.indexOf(kSeparator);
    const qsizetype userEnd = separator < 0 ? name.size() : separator;
    const QString home = HomeOf(name.mid(1, userEnd - 1));
    return home.isEmpty() ? name : home + name.mid(userEnd);
}

}  // namespace

CJournalFileDialog::CJournalFileDialog(QWidget* parent, const QString& title, const QString& folder,
                                       const QString& filter, AcceptMode mode)
    : QFileDialog(parent, title, folder, filter) {
    setAcceptMode(mode);
    setFileMode(mode == AcceptOpen ? ExistingFile : AnyFile);
    if (QLineEdit* field = NameField(); field != nullptr) {
        KeepTheStudentsEdits(*field);
    }
}

// An entry of the folder named like a tilde path ("~notes") is that entry, as in Qt's dialog.
QString CJournalFileDialog::Resolve(const QString& typed, const QString& folder) {
    const QString name = Unquoted(typed);
    const QDir dir(folder);
    const bool inFolder = QDir::isRelativePath(name) && QFileInfo::exists(dir.filePath(name));
    return QDir::cleanPath(dir.absoluteFilePath(inFolder ? name : TildeExpanded(name)));
}

QString CJournalFileDialog::ChosenPath() const {
    return m_chosen;
}

void CJournalFileDialog::accept() {
    QLineEdit* field = NameField();
    if (field == nullptr) {
        QFileDialog::accept();
        m_chosen = selectedFiles().value(0);
        return;
    }
    if (field->text().isEmpty()) {
        return;
    }
    // A message box under the popup would have the popup keep the keys.
    if (QCompleter* completer = field->completer(); completer != nullptr) {
        completer->popup()->hide();
    }
    const QString path = TypedPath(*field);
    const QFileInfo file(path);
    if (file.isDir()) {
        setDirectory(path);
        field->clear();
        return;
    }
    if (Takes(file)) {
        m_chosen = path;
        QDialog::accept();
    }
}

QLineEdit* CJournalFileDialog::NameField() const {
    return findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

void CJournalFileDialog::Warn(const QString& text) {
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// A line edit tells of the student's edit before it tells of the change, and Qt's dialog rewrites
// the field while it handles the change; the last of the field's slots puts the edit back.
void CJournalFileDialog::KeepTheStudentsEdits(QLineEdit& field) {
    connect(&field, &QLineEdit::textEdited, this, [this](const QString& text) { m_edited = text; });
    connect(&field, &QLineEdit::textChanged, this, [this, &field] {
        if (m_edited && field.text() != *m_edited) {
            const QSignalBlocker quiet(field);
            field.setText(*m_edited);
        }
        m_edited.reset();
    });
}

// A name without a suffix gets the default one, as in Qt's dialog. The dot that starts a hidden
// file's name (".notes") begins no suffix.
QString CJournalFileDialog::TypedPath(const QLineEdit& field) const {
    const QString path = Resolve(field.text(), directory().absolutePath());
    const QFileInfo file(path);
    const bool addSuffix = !defaultSuffix().isEmpty() && !file.isDir() &&
                           file.fileName().lastIndexOf(QLatin1Char('.')) <= 0;
    return addSuffix ? path + QLatin1Char('.') + defaultSuffix() : path;
}

bool CJournalFileDialog::Takes(const QFileInfo& file) {
    const QString shown = QDir::toNativeSeparators(file.absoluteFilePath());
    if (acceptMode() == AcceptOpen) {
        if (!file.exists()) {
            Warn(tr("%1\nFile not found.\nPlease verify the correct file name was "
                    "given.")
                     .arg(shown));
        }
        return file.exists();
    }
    if (!QFileInfo(file.absolutePath()).isDir()) {
        Warn(tr("%1\nThe folder %2 does not exist.\nPlease choose a folder that "
                "does.")
                 .arg(shown, QDir::toNativeSeparators(file.absolutePath())));
        return false;
    }
    if (!file.exists()) {
        return true;
    }
    QMessageBox box(QMessageBox::Warning, windowTitle(),
                    tr("%1 already exists.\nDo you want to replace it?").arg(shown),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}
