#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>

#include <filesystem>
#include <functional>
#include <string>

#include "JournalFileBar.h"
#include "JournalKeeping.h"
#include "JournalPrompts.h"
#include "JournalWindow.h"

class CJournal;

// The journal's window for whoever shows it from another window: made on first use as a
// top-level window that the owner widget owns (deleted with it, and taking input while the owner
// runs modally), forgotten once Qt has deleted it, deleted with the holder if still there.
//
// User-interface thread only, but for Post.
class CJournalWindowHolder {
public:
    // `journal` is not owned and must outlive the holder.
    explicit CJournalWindowHolder(CJournal& journal);
    ~CJournalWindowHolder();
    CJournalWindowHolder(const CJournalWindowHolder&) = delete;
    CJournalWindowHolder& operator=(const CJournalWindowHolder&) = delete;

    // The owner of the window made from now on; nullptr, or an owner that Qt has deleted since:
    // none can be made. A window that a problem of the journal's keeping asked to show before
    // there was an owner shows once the owner's event loop runs.
    void SetOwner(QWidget* owner);
    QWidget* GetOwner() const { return m_pOwner.data(); }
    // The window, made on first use; nullptr without an owner.
    CJournalWindow* Get();
    // The window while it exists: nullptr before its first use and after its owner deleted it.
    CJournalWindow* Existing() const { return m_pWindow.data(); }
    // Replaces the window's file dialogs and questions, now and for a window made later.
    void SetPrompts(const CJournalPrompts& prompts);
    // Where the window's changes move the journal to (CJournalWindow::SetDocumentMover), now and
    // for a window made later.
    void SetDocumentMover(CJournalEdits::MoveDocument move);
    // How the window shows the handbook (CJournalWindow::SetHandbook), now and later.
    void SetHandbook(std::function<void(const std::string& section)> show);
    // Shows the window and opens the journal's `file` there, as its Open journal... does.
    void OpenFile(const std::filesystem::path& file);
    // The journal has a new row; a window that exists follows (CJournalWindow::RowsChanged).
    void RowsChanged();
    // How the journal is kept, for the window now and for one made later. A problem that was
    // not there before (the first failure to write it after none, the journal not kept at all,
    // its file set aside) shows the window, so that the student learns of it once; the same
    // problem again only changes its line.
    void KeepingChanged(const CJournalKeeping& keeping);
    // Tells the student of `message` in front of the owner, through the window's prompts.
    void Report(const std::string& message);
    // Asks the student whether to save the journal's runs to a file before the laboratory
    // closes, in front of the owner (CJournalFileBar::OfferToSave).
    CJournalFileBar::EBeforeClosing OfferToSaveBeforeClosing(const std::string& why);

    // From any thread: `work` runs on the user-interface thread once its event loop gets to it,
    // unless the holder has gone by then. The caller makes sure that the holder outlives the call.
    void Post(std::function<void()> work) const;

private:
    void ShowForProblem();

    CJournal& m_journal;
    QPointer<QWidget> m_pOwner;
    QPointer<CJournalWindow> m_pWindow;  // owned by m_pOwner
    CJournalPrompts m_prompts = CJournalPrompts::Standard();
    CJournalKeeping m_keeping;
    CJournalEdits::MoveDocument m_move;
    std::function<void(const std::string& section)> m_showHandbook;
    bool m_bShowPending = false;  // a problem came before the owner
    // The context of a deferred show, so that one goes with the holder.
    std::unique_ptr<QObject> m_pContext = std::make_unique<QObject>();
};
