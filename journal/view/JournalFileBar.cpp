/*
 * Offers the commands that change which file the journal is on, and tells how its keeping goes.
 * New, Open and Save as ask through the prompts, act through CJournalEdits or SaveWithPrompts(),
 * and call m_changed once they have gone through; a cancelled or failed command returns before
 * that. The current file is not stored here but read from the edits, so an undo that moves the
 * journal shows at once. ShowKeeping() turns a CJournalKeeping into the notice beside the buttons.
 * SaveWithPrompts() and OfferToSave() work on their arguments alone, with no state of the bar.
 */
#include "JournalFileBar.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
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
#include "ValueText.h"

namespace {

// The desktop knows a journal by its double ending (its MIME type); the journal reads any CSV
// that it wrote, whatever its name.
QString Filter() {
    //: File dialog's filters: the patterns in parentheses stay as they are.
    return QCoreApplication::translate(
        "CJournalFileBar", "Lab journals (*.kalvex.csv);;CSV files (*.csv);;All files (*)");
}
// The name offered while the journal has no file of the student's; its ending matches the first
// filter above.
const QString kSuggested = QStringLiteral("journal.kalvex.csv");

QString Native(const std::filesystem::path& path) {
    return QDir::toNativeSeparators(QString::fromStdString(path.string()));
}

// The day and the time of day, each as the user's locale writes it, for a sentence that puts
// them where its language wants them.
QString Day(const QDateTime& local) {
    return CValueText::Day(local.date());
}
QString TimeOfDay(const QDateTime& local) {
    return CValueText::TimeOfDay(local.time());
}
// The result is in local time, with fractions of a second dropped, as to_time_t() counts whole
// seconds.
QDateTime Local(std::chrono::system_clock::time_point time) {
    return QDateTime::fromSecsSinceEpoch(std::chrono::system_clock::to_time_t(time));
}
// A count of the journal's runs, as a translation's plural takes it: the journal holds at most
// CJournalFormat::kMaxRuns.
int Count(std::size_t count) {
    return static_cast<int>(count);
}

}  // namespace

// `journal`, `edits` and `prompts` are used at each command and must outlive the bar. `changed` is
// called after a new, opened or saved journal is in place, for the owner to bring itself up to
// date.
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
        tr("&New journal"), QStringLiteral("newJournal"),
        tr("Start an empty journal, kept in the data folder; the file this one is on "
           "stays as it is (Ctrl+N)"));
    m_pOpen = MakeCommandButton(
        tr("&Open journal..."), QStringLiteral("openJournal"),
        tr("Work on a journal's file from now on, in place of this journal (Ctrl+O)"));
    m_pRecent = MakeCommandButton(tr("Recent &journals"), QStringLiteral("recentJournals"),
                                  tr("The journals you opened or saved last"));
    m_pRecentMenu = new QMenu(m_pRecent);
    m_pRecent->setMenu(m_pRecentMenu);
    // The menu is filled just before it shows, so it needs no update when a journal is added to
    // the list elsewhere.
    connect(m_pRecentMenu, &QMenu::aboutToShow, this, [this] { ShowRecent(); });
    m_pSaveAs = MakeCommandButton(
        tr("Sa&ve journal as..."), QStringLiteral("saveJournalAs"),
        tr("Save the journal in a file of your own and work on that file from now "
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
    // Comes after the buttons are made, as the shortcuts are tied to them.
    MakeShortcuts();
}

// Uses the platform's standard keys, which may be several for one command. Save's key goes to Save
// as, for there is no plain Save: a journal on a file is saved there at every change.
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
    // An empty style sheet takes the red away again when a later state has no problem.
    m_pNotice->setStyleSheet(HasProblem(keeping) ? QStringLiteral("color: #a00000;") : QString());
}

// Decides the colour alone. Runs that came back, or an earlier kept journal set aside, give a line
// of text but are no problem by themselves.
bool CJournalFileBar::HasProblem(const CJournalKeeping& keeping) {
    return keeping.unavailable || keeping.unreadable || keeping.writeFailure || keeping.lostBecause;
}

// Builds up to five lines: an unreadable kept journal, a lost document, earlier runs set aside,
// how the journal is kept now, and the runs that came back. With nothing to tell the text is
// empty. Values that stand in one sentence go into a single arg() call, so that a "%2" within a
// file name is not filled by the next value.
QString CJournalFileBar::KeepingText(const CJournalKeeping& keeping) {
    QStringList lines;
    // The unreadable file was either moved aside under a new name, which is then told, or left in
    // place under its own.
    if (keeping.unreadable && !keeping.setAside.empty()) {
        lines << tr("The kept journal could not be read (%1); it was set aside "
                    "unchanged as %2.")
                     .arg(QString::fromStdString(*keeping.unreadable), Native(keeping.setAside));
    } else if (keeping.unreadable) {
        lines << tr("The kept journal %1 could not be read (%2); it was left as it is.")
                     .arg(Native(keeping.file), QString::fromStdString(*keeping.unreadable));
    }
    // Independent of the lines above: the student's own file may be unreadable while the kept
    // journal is read well, and both may fail at once.
    if (keeping.lostBecause) {
        lines << tr("The journal %1 could not be read (%2); it was left as it is, and the "
                    "kept journal came back instead.")
                     .arg(Native(keeping.lostDocument),
                          QString::fromStdString(*keeping.lostBecause));
    }
    if (!keeping.earlierSetAside.empty()) {
        lines << tr("The runs that the kept journal held, in no file of yours, were set aside "
                    "unchanged as %1.")
                     .arg(Native(keeping.earlierSetAside));
    }
    // The most particular case comes first. A read-only journal that gave no runs falls to the
    // next branch, which does not claim that anything was read. A write failure is told only when
    // keeping is possible at all.
    if (keeping.unavailable && keeping.readOnly && keeping.restoredRuns > 0) {
        lines << tr("This journal is read from %1, not kept there: %2. Its changes and new "
                    "runs are in memory only; save them with Save journal as... before "
                    "closing.")
                     .arg(Native(keeping.file), QString::fromStdString(*keeping.unavailable));
    } else if (keeping.unavailable) {
        lines << tr("This journal is not kept: %1. Its runs are in memory only; "
                    "save them with Save journal as... before closing.")
                     .arg(QString::fromStdString(*keeping.unavailable));
    } else if (keeping.writeFailure) {
        lines << tr("The journal could not be kept in %1: %2. Its runs are safe in "
                    "memory while the program runs, and each change tries again; "
                    "Save journal as... writes them elsewhere.")
                     .arg(Native(keeping.document.empty() ? keeping.file : keeping.document),
                          QString::fromStdString(*keeping.writeFailure));
    }
    // Tells where the runs came from as far as it is known: with a time and a document, the file's
    // name; with a time alone, the kept journal; without a time, just the count. Three runs with a
    // time and no document give "3 runs came back from the journal as kept on ...".
    if (keeping.restoredRuns > 0) {
        // One run has a sentence of its own, here and in the questions below: without a
        // translation loaded, Qt puts the number for %n but knows no singular, and would say "1
        // runs".
        const int runs = Count(keeping.restoredRuns);
        if (keeping.restoredFrom && !keeping.document.empty()) {
            const QDateTime saved = Local(*keeping.restoredFrom);
            //: %1 the file, %2 the day, %3 the time of day.
            lines << (runs == 1
                          ? tr("1 run came back from %1 as saved on %2 at %3.")
                          //: %1 the file, %2 the day, %3 the time of day.
                          : tr("%n runs came back from %1 as saved on %2 at %3.", nullptr, runs))
                         .arg(Native(keeping.document), Day(saved), TimeOfDay(saved));
        } else if (keeping.restoredFrom) {
            const QDateTime kept = Local(*keeping.restoredFrom);
            //: The journal kept in the program's data folder; %1 the day, %2 the time of day.
            lines << (runs == 1 ? tr("1 run came back from the journal as kept on %1 at %2.")
                                //: The journal kept in the program's data folder; %1 the day, %2
                                //: the time of day.
                                : tr("%n runs came back from the journal as kept on %1 at %2.",
                                     nullptr, runs))
                         .arg(Day(kept), TimeOfDay(kept));
        } else {
            lines << (runs == 1 ? tr("1 run came back.") : tr("%n runs came back.", nullptr, runs));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

// Empty while the journal is the kept one, which is how the commands here tell the two apart.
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
    // Both conditions count: a journal on the student's file keeps its rows there, and a kept
    // journal without unexported rows has nothing that the question would save.
    if (GetFile().isEmpty() && m_journal.HasUnexportedRows()) {
        const QString question =
            count == 1 ? tr("Start a new, empty journal? The 1 run of this one is in no file of "
                            "yours: the kept journal in the data folder is emptied (Undo brings "
                            "it back while the laboratory runs).")
                       : tr("Start a new, empty journal? The %n runs of this one are in no file "
                            "of yours: the kept journal in the data folder is emptied (Undo "
                            "brings them back while the laboratory runs).",
                            nullptr, Count(count));
        // A refusal leaves before the edits are touched, so there is no undo step and no call of
        // m_changed.
        if (!m_prompts.confirm(this, question)) {
            return;
        }
    }
    m_edits.NewJournal();
    m_changed();
}

// The path dialog gives an empty path when cancelled; the rest is OpenFile(), shared with the
// recent journals.
void CJournalFileBar::OpenJournal() {
    const QString path = m_prompts.openPath(this, tr("Open a lab journal"), Filter());
    if (!path.isEmpty()) {
        OpenFile(path);
    }
}

// No question: the journal in its place stays in its file, and Undo brings it back.
void CJournalFileBar::OpenFile(const QString& path) {
    // Made absolute before use, as the path is kept in the edits and in the settings, where a
    // relative one would change its meaning with the working directory.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // The file is read whole before the journal changes. On an error the method leaves with the
    // current rows, the undo stack and the recent list untouched.
    const CJournalFileReading reading = CJournalFile::Load(CExportFile::ToPath(absolute));
    if (reading.error) {
        m_prompts.report(this, tr("The journal could not be opened from %1:\n%2\n\n"
                                  "Nothing was loaded; the journal is as it was.")
                                   .arg(QDir::toNativeSeparators(absolute),
                                        QString::fromStdString(reading.error->Describe())));
        return;
    }
    // The edits move the journal to the file and swap the rows as one undo step; the file enters
    // the recent list after that, so one that failed to load is not added.
    m_edits.Open(absolute, reading.rows, reading.student);
    CJournalSettings::AddRecentJournal(absolute);
    m_changed();
}

// Saves first and moves the journal second: an empty path means cancelled or failed, and the
// journal then stays on the file it was on.
void CJournalFileBar::SaveJournalAs() {
    const QString path = SaveWithPrompts(m_journal, m_prompts, this, FileName());
    if (path.isEmpty()) {
        return;
    }
    // Tells the edits that the file holds the whole journal already, in contrast to the move made
    // by opening one. It is no undo step, so Undo does not return to the earlier file.
    m_edits.SavedAs(QFileInfo(path).absoluteFilePath());
    CJournalSettings::AddRecentJournal(QFileInfo(path).absoluteFilePath());
    m_changed();
}

// The journals that are still there; a choice opens as Open journal... does.
void CJournalFileBar::ShowRecent() {
    // The entries of the last showing go first, or the list would grow each time the menu opens.
    m_pRecentMenu->clear();
    const QStringList recent = CJournalSettings::RecentJournals();
    for (const QString& path : recent) {
        QAction* action = m_pRecentMenu->addAction(QDir::toNativeSeparators(path));
        // A path that is no file now, being deleted, renamed or on a drive not mounted, stays
        // listed but cannot be chosen. Its settings entry is not removed, so it works again when
        // the file is back.
        action->setEnabled(QFileInfo(path).isFile());
        // `path` is captured by value, as the list it comes from is gone by the time an entry is
        // chosen.
        connect(action, &QAction::triggered, this, [this, path] { OpenFile(path); });
    }
    // A disabled line says why there is nothing to choose, instead of a menu with no entries.
    if (recent.isEmpty()) {
        m_pRecentMenu->addAction(tr("No journal opened or saved yet"))->setEnabled(false);
    }
}

// Returns the path as chosen, or an empty one both when the dialog was cancelled and when the
// writing failed. Callers need not tell the two apart, since a failure has been reported here
// already.
QString CJournalFileBar::SaveWithPrompts(CJournal& journal, const CJournalPrompts& prompts,
                                         QWidget* parent, const QString& suggested) {
    const QString path = prompts.savePath(parent, tr("Save the journal as"), suggested, Filter());
    if (path.isEmpty()) {
        return {};
    }
    if (const std::optional<QString> reason =
            CExportFile::Write(path, QByteArray::fromStdString(journal.Csv()))) {
        prompts.report(parent, tr("The journal could not be saved as %1:\n%2")
                                   .arg(QDir::toNativeSeparators(path), *reason));
        return {};
    }
    // Comes after the write has succeeded: marked earlier, runs that reached no file would count
    // as exported, and NewJournal() would not ask about them.
    journal.MarkExported();
    return path;
}

// For a journal that could not be kept, with the reason in `why`. The answer tells the caller
// whether closing may go on: Saved and Discarded let it, Cancelled means that the laboratory stays
// open.
CJournalFileBar::EBeforeClosing CJournalFileBar::OfferToSave(CJournal& journal,
                                                             const CJournalPrompts& prompts,
                                                             QWidget* parent, const QString& why) {
    const int runs = Count(journal.GetRows().size());
    const QString question =
        runs == 1 ? tr("Save the 1 run to a file before the laboratory closes?")
                  : tr("Save the %n runs to a file before the laboratory closes?", nullptr, runs);
    const QString detail =
        tr("They could not be kept in the data folder: %1. Discard loses them.").arg(why);
    switch (prompts.beforeClosing(parent, question, detail)) {
        case EClosingAnswer::Save:
            // Choosing Save is not enough to close: if the path dialog is cancelled or the file
            // cannot be written, the result is Cancelled, so the runs held in memory are not lost
            // with the window.
            return SaveWithPrompts(journal, prompts, parent, kSuggested).isEmpty()
                       ? EBeforeClosing::Cancelled
                       : EBeforeClosing::Saved;
        case EClosingAnswer::Discard:
            return EBeforeClosing::Discarded;
        case EClosingAnswer::Cancel:
            break;
    }
    // Reached by Cancel, and by a value outside the three cases: closing is then held back, the
    // choice that loses nothing.
    return EBeforeClosing::Cancelled;
}
