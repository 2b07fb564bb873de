#include "JournalFileBar.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <chrono>

#include "CommandButton.h"
#include "ExportFile.h"
#include "Journal.h"
#include "JournalEdits.h"
#include "JournalFile.h"
#include "JournalPrompts.h"
#include "JournalSettings.h"

namespace {

// The desktop knows a journal by its double ending (its MIME type); the journal reads any CSV
// that it wrote, whatever its name.
const QString kFilter =
    QStringLiteral("Lab journals (*.kalvex.csv);;CSV files (*.csv);;All files (*)");
const QString kSuggested = QStringLiteral("journal.kalvex.csv");

QString Runs(std::size_t count) {
    return count == 1 ? QStringLiteral("1 run") : QStringLiteral("%1 runs").arg(count);
}

QString Native(const std::filesystem::path& path) {
    return QDir::toNativeSeparators(QString::fromStdString(path.string()));
}

QString When(std::chrono::system_clock::time_point time) {
    const QDateTime local =
        QDateTime::fromSecsSinceEpoch(std::chrono::system_clock::to_time_t(time));
    return QLocale().toString(local, QStringLiteral("d MMMM yyyy 'at' HH:mm"));
}

}  // namespace

CJournalFileBar::CJournalFileBar(CJournal& journal, CJournalEdits& edits,
                                 const CJournalPrompts& prompts, std::function<void()> changed,
                                 QWidget* parent)
    : QWidget(parent),
      m_journal(journal),
      m_edits(edits),
      m_prompts(prompts),
      m_changed(std::move(changed)) {
    setObjectName(QStringLiteral("journalFiles"));
    m_pNew = MakeCommandButton(
        QStringLiteral("&New journal"), QStringLiteral("newJournal"),
        QStringLiteral("Start an empty journal, kept in the data folder; the file this one is on "
                       "stays as it is (Ctrl+N)"));
    m_pOpen = MakeCommandButton(
        QStringLiteral("&Open journal..."), QStringLiteral("openJournal"),
        QStringLiteral("Work on a journal's file from now on, in place of this journal (Ctrl+O)"));
    m_pRecent =
        MakeCommandButton(QStringLiteral("Recent &journals"), QStringLiteral("recentJournals"),
                          QStringLiteral("The journals you opened or saved last"));
    m_pRecentMenu = new QMenu(m_pRecent);
    m_pRecent->setMenu(m_pRecentMenu);
    connect(m_pRecentMenu, &QMenu::aboutToShow, this, [this] { ShowRecent(); });
    m_pSaveAs = MakeCommandButton(
        QStringLiteral("Sa&ve journal as..."), QStringLiteral("saveJournalAs"),
        QStringLiteral("Save the journal in a file of your own and work on that file from now "
                       "on: every change is saved there (Ctrl+S)"));
    m_pNotice = new QLabel;
    m_pNotice->setObjectName(QStringLiteral("keepingNotice"));
    // It quotes file names and a refused file's fields: plain text, never Qt's guess at markup,
    // which would lay out a file's tags and load its images from the disk.
    m_pNotice->setTextFormat(Qt::PlainText);
    m_pNotice->setWordWrap(true);
    m_pNotice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* button : {m_pNew, m_pOpen, m_pRecent, m_pSaveAs}) {
        layout->addWidget(button);
    }
    layout->addSpacing(12);
    layout->addWidget(m_pNotice, 1);
    connect(m_pNew, &QPushButton::clicked, this, [this] { NewJournal(); });
    connect(m_pOpen, &QPushButton::clicked, this, [this] { OpenJournal(); });
    connect(m_pSaveAs, &QPushButton::clicked, this, [this] { SaveJournalAs(); });
    MakeShortcuts();
}

void CJournalFileBar::MakeShortcuts() {
    const std::pair<QKeySequence::StandardKey, QPushButton*> keys[] = {
        {QKeySequence::New, m_pNew},
        {QKeySequence::Open, m_pOpen},
        {QKeySequence::Save, m_pSaveAs}};
    for (const auto& [key, button] : keys) {
        AddButtonShortcut(*this, QKeySequence::keyBindings(key), *button);
    }
}

void CJournalFileBar::ShowKeeping(const CJournalKeeping& keeping) {
    m_pNotice->setText(KeepingText(keeping));
    m_pNotice->setStyleSheet(HasProblem(keeping) ? QStringLiteral("color: #a00000;") : QString());
}

bool CJournalFileBar::HasProblem(const CJournalKeeping& keeping) {
    return keeping.unavailable || keeping.unreadable || keeping.writeFailure || keeping.lostBecause;
}

QString CJournalFileBar::KeepingText(const CJournalKeeping& keeping) {
    QStringList lines;
    if (keeping.unreadable && !keeping.setAside.empty()) {
        lines << QStringLiteral(
                     "The kept journal could not be read (%1); it was set aside "
                     "unchanged as %2.")
                     .arg(QString::fromStdString(*keeping.unreadable), Native(keeping.setAside));
    } else if (keeping.unreadable) {
        lines << QStringLiteral("The kept journal %1 could not be read (%2); it was left as it is.")
                     .arg(Native(keeping.file), QString::fromStdString(*keeping.unreadable));
    }
    if (keeping.lostBecause) {
        lines << QStringLiteral(
                     "The journal %1 could not be read (%2); it was left as it is, and the "
                     "kept journal came back instead.")
                     .arg(Native(keeping.lostDocument),
                          QString::fromStdString(*keeping.lostBecause));
    }
    if (!keeping.earlierSetAside.empty()) {
        lines << QStringLiteral(
                     "The runs that the kept journal held, in no file of yours, were set aside "
                     "unchanged as %1.")
                     .arg(Native(keeping.earlierSetAside));
    }
    if (keeping.unavailable && keeping.readOnly && keeping.restoredRuns > 0) {
        lines << QStringLiteral(
                     "This journal is read from %1, not kept there: %2. Its changes and new "
                     "runs are in memory only; save them with Save journal as... before "
                     "closing.")
                     .arg(Native(keeping.file), QString::fromStdString(*keeping.unavailable));
    } else if (keeping.unavailable) {
        lines << QStringLiteral(
                     "This journal is not kept: %1. Its runs are in memory only; "
                     "save them with Save journal as... before closing.")
                     .arg(QString::fromStdString(*keeping.unavailable));
    } else if (keeping.writeFailure) {
        lines << QStringLiteral(
                     "The journal could not be kept in %1: %2. Its runs are safe in "
                     "memory while the program runs, and each change tries again; "
                     "Save journal as... writes them elsewhere.")
                     .arg(Native(keeping.document.empty() ? keeping.file : keeping.document),
                          QString::fromStdString(*keeping.writeFailure));
    }
    if (keeping.restoredRuns > 0) {
        QString line = QStringLiteral("%1 came back").arg(Runs(keeping.restoredRuns));
        if (keeping.restoredFrom && !keeping.document.empty()) {
            line += QStringLiteral(" from %1 as saved on %2")
                        .arg(Native(keeping.document), When(*keeping.restoredFrom));
        } else if (keeping.restoredFrom) {
            line +=
                QStringLiteral(" from the journal as kept on %1").arg(When(*keeping.restoredFrom));
        }
        lines << line + QLatin1Char('.');
    }
    return lines.join(QLatin1Char('\n'));
}

const QString& CJournalFileBar::GetFile() const {
    return m_edits.Document();
}

QString CJournalFileBar::FileName() const {
    return GetFile().isEmpty() ? kSuggested : QFileInfo(GetFile()).fileName();
}

// The kept journal is written over by the new one: only runs in no file of the student's ask
// first, though Undo brings them back while the laboratory runs.
void CJournalFileBar::NewJournal() {
    const std::size_t count = m_journal.GetRows().size();
    if (GetFile().isEmpty() && m_journal.HasUnexportedRows()) {
        const QString question =
            QStringLiteral(
                "Start a new, empty journal? The %1 of this one are in no file of "
                "yours: the kept journal in the data folder is emptied (Undo brings "
                "them back while the laboratory runs).")
                .arg(Runs(count));
        if (!m_prompts.confirm(this, question)) {
            return;
        }
    }
    m_edits.NewJournal();
    m_changed();
}

void CJournalFileBar::OpenJournal() {
    const QString path = m_prompts.openPath(this, QStringLiteral("Open a lab journal"), kFilter);
    if (!path.isEmpty()) {
        OpenFile(path);
    }
}

// No question: the journal in its place stays in its file, and Undo brings it back.
void CJournalFileBar::OpenFile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const CJournalFileReading reading = CJournalFile::Load(CExportFile::ToPath(absolute));
    if (reading.error) {
        m_prompts.report(this, QStringLiteral("The journal could not be opened from %1:\n%2\n\n"
                                              "Nothing was loaded; the journal is as it was.")
                                   .arg(QDir::toNativeSeparators(absolute),
                                        QString::fromStdString(reading.error->Describe())));
        return;
    }
    m_edits.Open(absolute, reading.rows, reading.student);
    CJournalSettings::AddRecentJournal(absolute);
    m_changed();
}

void CJournalFileBar::SaveJournalAs() {
    const QString path = SaveWithPrompts(m_journal, m_prompts, this, FileName());
    if (path.isEmpty()) {
        return;
    }
    m_edits.SavedAs(QFileInfo(path).absoluteFilePath());
    CJournalSettings::AddRecentJournal(QFileInfo(path).absoluteFilePath());
    m_changed();
}

// The journals that are still there; a choice opens as Open journal... does.
void CJournalFileBar::ShowRecent() {
    m_pRecentMenu->clear();
    const QStringList recent = CJournalSettings::RecentJournals();
    for (const QString& path : recent) {
        QAction* action = m_pRecentMenu->addAction(QDir::toNativeSeparators(path));
        action->setEnabled(QFileInfo(path).isFile());
        connect(action, &QAction::triggered, this, [this, path] { OpenFile(path); });
    }
    if (recent.isEmpty()) {
        m_pRecentMenu->addAction(QStringLiteral("No journal opened or saved yet"))
            ->setEnabled(false);
    }
}

QString CJournalFileBar::SaveWithPrompts(CJournal& journal, const CJournalPrompts& prompts,
                                         QWidget* parent, const QString& suggested) {
    const QString path =
        prompts.savePath(parent, QStringLiteral("Save the journal as"), suggested, kFilter);
    if (path.isEmpty()) {
        return {};
    }
    if (const std::optional<QString> reason =
            CExportFile::Write(path, QByteArray::fromStdString(journal.Csv()))) {
        prompts.report(parent, QStringLiteral("The journal could not be saved as %1:\n%2")
                                   .arg(QDir::toNativeSeparators(path), *reason));
        return {};
    }
    journal.MarkExported();
    return path;
}

CJournalFileBar::EBeforeClosing CJournalFileBar::OfferToSave(CJournal& journal,
                                                             const CJournalPrompts& prompts,
                                                             QWidget* parent, const QString& why) {
    const QString question = QStringLiteral("Save the %1 to a file before the laboratory closes?")
                                 .arg(Runs(journal.GetRows().size()));
    const QString detail =
        QStringLiteral("They could not be kept in the data folder: %1. Discard loses them.")
            .arg(why);
    switch (prompts.beforeClosing(parent, question, detail)) {
        case EClosingAnswer::Save:
            return SaveWithPrompts(journal, prompts, parent, kSuggested).isEmpty()
                       ? EBeforeClosing::Cancelled
                       : EBeforeClosing::Saved;
        case EClosingAnswer::Discard:
            return EBeforeClosing::Discarded;
        case EClosingAnswer::Cancel:
            break;
    }
    return EBeforeClosing::Cancelled;
}
