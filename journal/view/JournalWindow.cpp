#include "JournalWindow.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "CommandButton.h"
#include "ExportFile.h"
#include "JournalExports.h"
#include "JournalFile.h"
#include "JournalFileBar.h"
#include "JournalSettings.h"
#include "NoteText.h"
#include "PlotPage.h"
#include "PlotText.h"
#include "ReactionTimeLabel.h"
#include "RunTable.h"
#include "SeriesTable.h"
#include "StudentFields.h"

namespace {
constexpr QSize kStartSize(1180, 900);  // pixels
// Shares of the height, in pixels at the start size.
constexpr int kRunsHeight = 270;
constexpr int kSeriesHeight = 150;
constexpr int kPlotsHeight = 380;
}  // namespace

CJournalWindow::CJournalWindow(CJournal& journal, QWidget* owner)
    : QWidget(owner, Qt::Window), m_journal(journal) {
    setObjectName(QStringLiteral("journalWindow"));
    // Closing this window hides it; only the laboratory's dialog ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAcceptDrops(true);
    auto* layout = new QVBoxLayout(this);
    m_pFileBar = new CJournalFileBar(m_journal, m_edits, m_prompts, [this] { Refresh(); });
    layout->addWidget(m_pFileBar);
    m_pStudent = new CStudentFields(m_journal, m_edits);
    layout->addWidget(m_pStudent);
    layout->addWidget(MakeSourceRow());
    m_pReactionTime = new CReactionTimeLabel(m_journal);
    layout->addWidget(m_pReactionTime);
    QWidget* buttons = MakeButtonRow();
    layout->addWidget(MakeTables(), 1);
    layout->addWidget(buttons);
    MakeShortcuts();
    Connect();
    CJournalSettings::PlaceWindow(*this, kStartSize, owner != nullptr ? owner->screen() : nullptr);
    Refresh();
}

CJournalWindow::~CJournalWindow() {
    // The undo stack tells of its steps as it lets go of them, once this window's members that
    // the status reads have gone.
    disconnect(&m_edits.Stack(), nullptr, this, nullptr);
    // Before the edits go: the window, hidden as it goes, takes the focus from a field of the
    // student's, which would tell them that its edit ended.
    delete m_pStudent;
    if (isVisible()) {
        KeepPlacement();
    }
}

void CJournalWindow::KeepPlacement() const {
    CJournalSettings::SaveWindow(*this);
    CJournalSettings::SaveSplitter(*m_pSplitter);
}

void CJournalWindow::hideEvent(QHideEvent* event) {
    KeepPlacement();
    QWidget::hideEvent(event);
}

// The tables are told what changed and repaint what is in sight; the plot shown is drawn again
// once the event loop runs, the others when they are shown.
void CJournalWindow::Refresh() {
    m_bStale = false;
    SyncTimeSource();
    const std::size_t rows = m_journal.GetRows().size();
    m_pRunTable->Refresh();
    if (rows > m_nShownRows) {
        m_pRunTable->scrollToBottom();
    }
    m_nShownRows = rows;
    m_pSeriesTable->Refresh();
    m_pReactionTime->Refresh();
    m_pStudent->Refresh();
    for (CPlotPage* page : m_plots) {
        page->Changed();
    }
    UpdateStatus();
    UpdateCommands();
}

void CJournalWindow::ShowAndRaise() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void CJournalWindow::ShowKeeping(const CJournalKeeping& keeping) {
    m_keeping = keeping;
    m_bKept = true;
    m_edits.SetDocument(QString::fromStdString(keeping.document.string()));
    m_pFileBar->ShowKeeping(keeping);
    UpdateTitle();
    UpdateStatus();
}

void CJournalWindow::SetDocumentMover(CJournalEdits::MoveDocument move) {
    m_edits.SetMover(std::move(move));
}

void CJournalWindow::SetHandbook(std::function<void(const std::string& section)> show) {
    m_showHandbook = std::move(show);
    m_pAbout->setVisible(m_showHandbook != nullptr);
}

void CJournalWindow::OpenFile(const QString& path) {
    m_pFileBar->OpenFile(path);
}

void CJournalWindow::UpdateTitle() {
    const QString& document = m_edits.Document();
    QString file = QFileInfo(document).fileName();
    if (document.isEmpty()) {
        //: In the window's title, in place of a file's name.
        file = m_keeping.unavailable ? tr("not kept") : tr("kept journal");
    }
    //: The window's title; %1 the journal's file name.
    setWindowTitle(tr("Lab journal - %1").arg(file));
    setWindowFilePath(document);
}

// Only files: a folder or a web address dropped here is no journal.
void CJournalWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.front().isLocalFile() &&
        QFileInfo(urls.front().toLocalFile()).isFile()) {
        event->acceptProposedAction();
    }
}

void CJournalWindow::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.front().isLocalFile()) {
        event->acceptProposedAction();
        // After the drop: a message box of the file's faults must not run inside the drag.
        const QString path = urls.front().toLocalFile();
        QMetaObject::invokeMethod(
            this, [this, path] { OpenFile(path); }, Qt::QueuedConnection);
    }
}

void CJournalWindow::CommitEdits() {
    m_pRunTable->CommitEdit();
    m_pStudent->Commit();
}

void CJournalWindow::showEvent(QShowEvent* event) {
    if (m_bStale) {
        Refresh();
    }
    QWidget::showEvent(event);
}

QWidget* CJournalWindow::MakeSourceRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pStopwatch = new QRadioButton(tr("Stop&watch"));
    m_pStopwatch->setObjectName(QStringLiteral("stopwatchSource"));
    m_pStopwatch->setToolTip(tr("Analyse the time shown when STOP was pressed"));
    m_pLightGate = new QRadioButton(tr("Light &gate"));
    m_pLightGate->setObjectName(QStringLiteral("lightGateSource"));
    m_pLightGate->setToolTip(
        tr("Analyse the time at which the cargo first reached the height marker"));
    auto* group = new QButtonGroup(row);
    group->addButton(m_pStopwatch);
    group->addButton(m_pLightGate);
    m_pShowCalculations = new QCheckBox(tr("S&how calculations"));
    m_pShowCalculations->setObjectName(QStringLiteral("showCalculations"));
    m_pShowCalculations->setChecked(true);
    m_pStatus = new QLabel;
    m_pStatus->setObjectName(QStringLiteral("status"));
    m_pStatus->setTextFormat(Qt::PlainText);
    // Wrapped, so that a long status never makes the window wider than a small screen.
    m_pStatus->setWordWrap(true);
    m_pStatus->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(new QLabel(tr("Time for the analysis:")));
    layout->addWidget(m_pStopwatch);
    layout->addWidget(m_pLightGate);
    layout->addSpacing(24);
    layout->addWidget(m_pShowCalculations);
    layout->addWidget(m_pStatus, 1);
    return row;
}

QWidget* CJournalWindow::MakeTables() {
    auto* splitter = new QSplitter(Qt::Vertical);
    m_pSplitter = splitter;
    m_pRunTable = new CRunTable(m_journal, [this](std::size_t row, std::string note) {
        if (!m_edits.SetNote(row, std::move(note))) {
            m_prompts.report(this, tr("The note was not kept: with it the journal's "
                                      "notes would hold more than the %1 "
                                      "characters that they can hold in all.")
                                       .arg(CNoteText::kMaxCharactersInAll));
        }
        UpdateStatus();
    });
    m_pSeriesTable = new CSeriesTable(m_journal);
    m_pPlotTabs = new QTabWidget;
    m_pPlotTabs->setObjectName(QStringLiteral("plotTabs"));
    for (std::size_t i = 0; i < m_plots.size(); ++i) {
        m_plots[i] = new CPlotPage(CPlot::kKinds[i], m_journal);
        m_pPlotTabs->addTab(m_plots[i], CPlotText::Title(CPlot::kKinds[i]));
    }
    splitter->addWidget(Section(tr("Runs"), m_pRunTable, MakeEditRow()));
    splitter->addWidget(Section(tr("Series of repeats"), m_pSeriesTable));
    splitter->addWidget(Section(tr("Plots"), m_pPlotTabs));
    splitter->setSizes({kRunsHeight, kSeriesHeight, kPlotsHeight});
    splitter->setStretchFactor(0, kRunsHeight);
    splitter->setStretchFactor(1, kSeriesHeight);
    splitter->setStretchFactor(2, kPlotsHeight);
    splitter->setChildrenCollapsible(false);
    CJournalSettings::RestoreSplitter(*splitter);
    return splitter;
}

QWidget* CJournalWindow::MakeButtonRow() {
    m_pExport = MakeCommandButton(tr("E&xport CSV..."), QStringLiteral("exportCsv"),
                                  tr("Save the table of runs as a CSV file"));
    m_pCopy = MakeCommandButton(tr("&Copy"), QStringLiteral("copy"),
                                tr("Copy the table of runs as tab-separated text (Ctrl+C)"));
    m_pAbout = MakeCommandButton(tr("About and l&icence"), QStringLiteral("aboutAndLicence"),
                                 tr("The program's version and licence, in the handbook"));
    m_pAbout->setVisible(false);
    m_pExports = new CJournalExports(m_journal, m_prompts);
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* button : {m_pExport, m_pCopy}) {
        layout->addWidget(button);
    }
    layout->addStretch(1);
    layout->addWidget(m_pExports);
    layout->addWidget(m_pAbout);
    return row;
}

// Below the table of runs, whose rows they change.
QWidget* CJournalWindow::MakeEditRow() {
    m_pDelete = MakeCommandButton(tr("&Delete selected rows"), QStringLiteral("deleteRows"),
                                  tr("Remove the selected runs from the journal (Delete)"));
    m_pLeaveOut =
        MakeCommandButton(tr("&Leave out..."), QStringLiteral("leaveOut"),
                          tr("Leave the selected runs out of the analysis, for a reason you give"));
    m_pTakeBack =
        MakeCommandButton(tr("Ta&ke back"), QStringLiteral("takeBack"),
                          tr("Let the selected runs count again: those you left out, and those "
                             "stopped before the cargo reached the marker"));
    m_pUndo = MakeCommandButton(tr("&Undo"), QStringLiteral("undo"),
                                tr("Take back the last change (Ctrl+Z)"));
    m_pRedo = MakeCommandButton(tr("R&edo"), QStringLiteral("redo"),
                                tr("Make the change taken back again (Ctrl+Shift+Z)"));
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* button : {m_pUndo, m_pRedo, m_pDelete, m_pLeaveOut, m_pTakeBack}) {
        layout->addWidget(button);
    }
    layout->addStretch(1);
    return row;
}

QWidget* CJournalWindow::Section(const QString& title, QWidget* content, QWidget* below) {
    auto* section = new QWidget;
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 4, 0, 0);
    auto* heading = new QLabel(title);
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    layout->addWidget(heading);
    layout->addWidget(content, 1);
    if (below != nullptr) {
        layout->addWidget(below);
    }
    // A screen reader names the pane by its heading.
    content->setAccessibleName(title);
    return section;
}

void CJournalWindow::MakeShortcuts() {
    auto* copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    connect(copy, &QAction::triggered, this, [this] { CopyTable(); });
    addAction(copy);
    // Only in the table of runs: Delete elsewhere, say in the table of repeats, removes nothing.
    auto* remove = new QAction(m_pRunTable);
    remove->setShortcut(QKeySequence::Delete);
    remove->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(remove, &QAction::triggered, this, [this] { DeleteSelectedRows(); });
    m_pRunTable->addAction(remove);
    // Window-wide, but a note's editor takes its own Ctrl+Z first, as a text field does. Redo is
    // Ctrl+Shift+Z on every desktop, besides what the desktop's own scheme gives it (Ctrl+Y).
    QList<QKeySequence> redo = QKeySequence::keyBindings(QKeySequence::Redo);
    const QKeySequence ctrlShiftZ(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    if (!redo.contains(ctrlShiftZ)) {
        redo.prepend(ctrlShiftZ);
    }
    const std::pair<QList<QKeySequence>, QPushButton*> keys[] = {
        {QKeySequence::keyBindings(QKeySequence::Undo), m_pUndo}, {redo, m_pRedo}};
    for (const auto& [sequences, button] : keys) {
        AddButtonShortcut(*this, sequences, *button);
    }
}

void CJournalWindow::Connect() {
    connect(m_pStopwatch, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            ChooseTimeSource(TimeSource::Stopwatch);
        }
    });
    connect(m_pLightGate, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            ChooseTimeSource(TimeSource::LightGate);
        }
    });
    connect(m_pShowCalculations, &QCheckBox::toggled, this,
            [this](bool checked) { ShowCalculations(checked); });
    connect(m_pExport, &QPushButton::clicked, this, [this] { ExportCsv(); });
    connect(m_pCopy, &QPushButton::clicked, this, [this] { CopyTable(); });
    connect(m_pDelete, &QPushButton::clicked, this, [this] { DeleteSelectedRows(); });
    connect(m_pLeaveOut, &QPushButton::clicked, this, [this] { LeaveOutSelectedRows(); });
    connect(m_pAbout, &QPushButton::clicked, this, [this] {
        if (m_showHandbook) {
            m_showHandbook("about");
        }
    });
    connect(m_pTakeBack, &QPushButton::clicked, this, [this] { TakeBackSelectedRows(); });
    QUndoStack& stack = m_edits.Stack();
    connect(m_pUndo, &QPushButton::clicked, this, [this] {
        m_edits.Stack().undo();
        Refresh();
    });
    connect(m_pRedo, &QPushButton::clicked, this, [this] {
        m_edits.Stack().redo();
        Refresh();
    });
    // A step pushed while a note's cell is being committed must leave the table as it is: the
    // cell shows the note already, and a reset of the table now would pull the editor away.
    connect(&stack, &QUndoStack::indexChanged, this, [this] {
        UpdateStatus();
        UpdateCommands();
    });
    connect(m_pPlotTabs, &QTabWidget::currentChanged, this, [this] { UpdateCommands(); });
    connect(m_pRunTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { UpdateCommands(); });
}

void CJournalWindow::RowsChanged() {
    if (!isVisible()) {
        m_bStale = true;
        return;
    }
    m_refresh.Request();
}

void CJournalWindow::SyncTimeSource() {
    const bool stopwatch = m_journal.GetTimeSource() == TimeSource::Stopwatch;
    const QSignalBlocker stopwatchBlocker(m_pStopwatch);
    const QSignalBlocker lightGateBlocker(m_pLightGate);
    m_pStopwatch->setChecked(stopwatch);
    m_pLightGate->setChecked(!stopwatch);
}

void CJournalWindow::UpdateStatus() {
    const std::vector<CJournalRow>& rows = m_journal.GetRows();
    if (rows.empty() && m_edits.Document().isEmpty()) {
        m_pStatus->setText(tr("No runs yet: each STOP in the laboratory adds one."));
        return;
    }
    const QString counted = rows.empty() ? tr("No runs yet")
                            : rows.size() == 1
                                ? tr("1 run, %1 valid").arg(m_journal.CountValid())
                                //: The runs of the journal and how many of them count.
                                : tr("%n runs, %1 valid", nullptr, static_cast<int>(rows.size()))
                                      .arg(m_journal.CountValid());
    //: The window's status line: how many runs, then where their changes are saved.
    m_pStatus->setText(tr("%1; %2").arg(counted, WhereSaved()));
}

// What the student may count on: where the journal's changes are, as its keeper last told.
QString CJournalWindow::WhereSaved() const {
    const QString& document = m_edits.Document();
    if (m_bKept && m_keeping.unavailable) {
        return tr("in memory only, not kept");
    }
    if (m_bKept && m_keeping.writeFailure) {
        return tr("the last change is not saved (see above)");
    }
    if (!document.isEmpty()) {
        return tr("every change is saved in %1").arg(QFileInfo(document).fileName());
    }
    if (!m_bKept) {
        return m_journal.HasUnexportedRows() ? tr("changed since the last export") : tr("exported");
    }
    return m_journal.HasUnexportedRows() ? tr("kept in the data folder, in no file of yours")
                                         : tr("kept in the data folder");
}

void CJournalWindow::UpdateCommands() {
    const bool hasRows = !m_journal.GetRows().empty();
    m_pExport->setEnabled(hasRows);
    m_pCopy->setEnabled(hasRows);
    const std::vector<std::size_t> selected = m_pRunTable->SelectedRows();
    const std::vector<CJournalRow>& rows = m_journal.GetRows();
    const auto any = [&](bool (CJournalRow::*may)() const) {
        return std::any_of(selected.begin(), selected.end(),
                           [&](std::size_t i) { return i < rows.size() && (rows[i].*may)(); });
    };
    m_pDelete->setEnabled(!selected.empty());
    m_pLeaveOut->setEnabled(any(&CJournalRow::MayLeaveOut));
    m_pTakeBack->setEnabled(any(&CJournalRow::MayTakeBack));
    m_pUndo->setEnabled(m_edits.Stack().canUndo());
    m_pRedo->setEnabled(m_edits.Stack().canRedo());
    //: %1 the step to be undone, as "Delete run 3".
    m_pUndo->setToolTip(tr("Undo %1 (Ctrl+Z)").arg(m_edits.Stack().undoText()));
    m_pRedo->setToolTip(tr("Redo %1 (Ctrl+Shift+Z)").arg(m_edits.Stack().redoText()));
    UpdateTitle();
    const CPlotPage* plot = CurrentPlot();
    m_pExports->Update(hasRows, plot != nullptr && plot->HasChart() ? std::optional(plot->GetKind())
                                                                    : std::nullopt);
}

CPlotPage* CJournalWindow::CurrentPlot() const {
    const int index = m_pPlotTabs->currentIndex();
    return index >= 0 && index < static_cast<int>(m_plots.size())
               ? m_plots[static_cast<std::size_t>(index)]
               : nullptr;
}

// One kind is the journal's own file, the other for spreadsheets whose locale writes decimal
// commas; the user's locale's comes first, so that the dialog starts with it.
void CJournalWindow::ExportCsv() {
    std::vector<std::pair<QString, CCsvDialect>> kinds = {
        //: A file dialog's filter: the pattern in parentheses stays as it is.
        {tr("CSV, decimal point (*.csv)"), CCsvDialect::Standard()},
        //: A file dialog's filter: the pattern in parentheses stays as it is.
        {tr("CSV for decimal-comma spreadsheets, semicolons (*.csv)"),
         CCsvDialect::DecimalComma()}};
    if (QLocale().decimalPoint() == QStringLiteral(",")) {
        std::swap(kinds[0], kinds[1]);
    }
    const CSaveChoice choice =
        m_prompts.saveChoosing(this, tr("Export the journal as CSV"), QStringLiteral("journal.csv"),
                               {kinds[0].first, kinds[1].first});
    if (choice.path.isEmpty()) {
        return;
    }
    const CCsvDialect dialect = kinds[choice.kind == 1 ? 1 : 0].second;
    const std::string csv = m_journal.Csv(dialect);
    if (const std::optional<QString> reason =
            CExportFile::Write(choice.path, QByteArray::fromStdString(csv))) {
        m_prompts.report(this, tr("The journal could not be written to %1:\n%2")
                                   .arg(QDir::toNativeSeparators(choice.path), *reason));
        return;
    }
    m_journal.MarkExported();
    UpdateStatus();
}

void CJournalWindow::CopyTable() {
    if (!m_journal.GetRows().empty()) {
        // For a spreadsheet or a text in the user's locale: its decimal separator.
        const char decimal = QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.';
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(m_journal.TabSeparated(decimal)));
    }
}

// No question: Undo brings the rows back.
void CJournalWindow::DeleteSelectedRows() {
    const std::vector<std::size_t> rows = m_pRunTable->SelectedRows();
    if (rows.empty()) {
        return;
    }
    m_pRunTable->clearSelection();
    m_edits.DeleteRows(rows);
    Refresh();
}

// One reason for all the runs selected that count; each is a step of its own.
void CJournalWindow::LeaveOutSelectedRows() {
    const std::vector<std::size_t> rows = m_pRunTable->SelectedRows();
    std::vector<std::size_t> counted;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(counted),
                 [this](std::size_t i) { return m_journal.GetRows()[i].MayLeaveOut(); });
    if (counted.empty()) {
        return;
    }
    const QString question = counted.size() == 1
                                 ? tr("Why is run %1 left out of the analysis?")
                                       .arg(m_journal.GetRows()[counted.front()].run)
                                 : tr("Why are these %n runs left out of the analysis?", nullptr,
                                      static_cast<int>(counted.size()));
    const std::optional<QString> why = m_prompts.reason(this, question);
    if (!why || why->trimmed().isEmpty()) {
        return;
    }
    for (const std::size_t i : counted) {
        if (!m_edits.LeaveOut(i, why->toStdString())) {
            m_prompts.report(this, tr("The reason was not kept: with it the journal's "
                                      "notes and reasons would hold more than the %1 "
                                      "characters that they can hold in all.")
                                       .arg(CNoteText::kMaxCharactersInAll));
            break;
        }
    }
    RefreshSelecting(rows);
}

void CJournalWindow::TakeBackSelectedRows() {
    const std::vector<std::size_t> rows = m_pRunTable->SelectedRows();
    for (const std::size_t i : rows) {
        m_edits.TakeBack(i);
    }
    RefreshSelecting(rows);
}

// A change of the rows' standing leaves them where they were: they stay selected, for the
// student to take them back or leave them out again.
void CJournalWindow::RefreshSelecting(const std::vector<std::size_t>& rows) {
    Refresh();
    m_pRunTable->SelectRows(rows);
}

void CJournalWindow::ChooseTimeSource(TimeSource source) {
    m_journal.SetTimeSource(source);
    Refresh();
}

void CJournalWindow::ShowCalculations(bool shown) {
    m_pRunTable->ShowCalculations(shown);
    m_pSeriesTable->ShowCalculations(shown);
}
