/*
 * Stands between the code that knows about the journal and a window that may not exist yet or any
 * more. The setters store what they are given and pass it on to a window that is there, and Get
 * makes a missing window and hands it the stored values, so one made again starts out like the
 * last. A new problem of the keeping brings the window up at once or, without an owner, waits in
 * m_bShowPending for SetOwner.
 */
#include "JournalWindowHolder.h"

#include <QTimer>

CJournalWindowHolder::CJournalWindowHolder(CJournal& journal) : m_journal(journal) {}

// The owner deletes the window with itself; one that is still there must not outlive the
// journal it shows.
CJournalWindowHolder::~CJournalWindowHolder() {
    delete m_pWindow.data();
}

// The waiting show goes through a zero timer, so the window is not made inside this call but when
// the event loop runs. The flag is cleared first, so one wait leads to one show. If the owner is
// gone by then, Get returns nullptr and nothing appears.
void CJournalWindowHolder::SetOwner(QWidget* owner) {
    m_pOwner = owner;
    if (m_bShowPending && owner != nullptr) {
        m_bShowPending = false;
        QTimer::singleShot(0, m_pContext.get(), [this] { ShowForProblem(); });
    }
}

CJournalWindow* CJournalWindowHolder::Get() {
    if (m_pWindow == nullptr && m_pOwner != nullptr) {
        m_pWindow = new CJournalWindow(m_journal, m_pOwner.data());
        m_pWindow->SetPrompts(m_prompts);
        m_pWindow->ShowKeeping(m_keeping);
        m_pWindow->SetDocumentMover(m_move);
        m_pWindow->SetHandbook(m_showHandbook);
    }
    return m_pWindow.data();
}

void CJournalWindowHolder::SetPrompts(const CJournalPrompts& prompts) {
    m_prompts = prompts;
    if (m_pWindow != nullptr) {
        m_pWindow->SetPrompts(prompts);
    }
}

void CJournalWindowHolder::SetDocumentMover(CJournalEdits::MoveDocument move) {
    m_move = std::move(move);
    if (m_pWindow != nullptr) {
        m_pWindow->SetDocumentMover(m_move);
        m_pWindow->SetHandbook(m_showHandbook);
    }
}

void CJournalWindowHolder::SetHandbook(std::function<void(const std::string& section)> show) {
    m_showHandbook = std::move(show);
    if (m_pWindow != nullptr) {
        m_pWindow->SetHandbook(m_showHandbook);
    }
}

void CJournalWindowHolder::OpenFile(const std::filesystem::path& file) {
    if (CJournalWindow* window = Get(); window != nullptr) {
        window->ShowAndRaise();
        window->OpenFile(QString::fromStdString(file.string()));
    }
}

void CJournalWindowHolder::RowsChanged() {
    if (m_pWindow != nullptr) {
        m_pWindow->RowsChanged();
    }
}

void CJournalWindowHolder::KeepingChanged(const CJournalKeeping& keeping) {
    // Has to be worked out before m_keeping is overwritten below. Only a step from unset to set
    // counts: the same failure reported twice gives true and then false, and one that cleared in
    // between counts as new again.
    const bool newProblem = (keeping.writeFailure && !m_keeping.writeFailure) ||
                            (keeping.unavailable && !m_keeping.unavailable) ||
                            (keeping.unreadable && !m_keeping.unreadable) ||
                            (keeping.lostBecause && !m_keeping.lostBecause);
    m_keeping = keeping;
    if (m_pWindow != nullptr) {
        m_pWindow->ShowKeeping(m_keeping);
    }
    if (!newProblem) {
        return;
    }
    if (m_pOwner == nullptr) {
        m_bShowPending = true;
    } else {
        ShowForProblem();
    }
}

void CJournalWindowHolder::Report(const std::string& message) {
    m_prompts.report(m_pOwner.data(), QString::fromStdString(message));
}

CJournalFileBar::EBeforeClosing CJournalWindowHolder::OfferToSaveBeforeClosing(
    const std::string& why) {
    return CJournalFileBar::OfferToSave(m_journal, m_prompts, m_pOwner.data(),
                                        QString::fromStdString(why));
}

// A queued call is dropped with its context object, which the holder owns.
void CJournalWindowHolder::Post(std::function<void()> work) const {
    QMetaObject::invokeMethod(m_pContext.get(), std::move(work), Qt::QueuedConnection);
}

void CJournalWindowHolder::ShowForProblem() {
    if (CJournalWindow* window = Get(); window != nullptr) {
        window->ShowAndRaise();
    }
}
