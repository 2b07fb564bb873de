#include "JournalWindowHolder.h"

CJournalWindowHolder::CJournalWindowHolder(CJournal& journal) : m_journal(journal) {}

// The owner deletes the window with itself; one that is still there must not outlive the
// journal it shows.
CJournalWindowHolder::~CJournalWindowHolder() {
    delete m_pWindow.data();
}

CJournalWindow* CJournalWindowHolder::Get() {
    if (m_pWindow == nullptr && m_pOwner != nullptr) {
        m_pWindow = new CJournalWindow(m_journal, m_pOwner.data());
        m_pWindow->SetPrompts(m_prompts);
        m_pWindow->ShowKeeping(m_keeping);
    }
    return m_pWindow.data();
}

void CJournalWindowHolder::SetPrompts(const CJournalPrompts& prompts) {
    m_prompts = prompts;
    if (m_pWindow != nullptr) {
        m_pWindow->SetPrompts(prompts);
    }
}

void CJournalWindowHolder::RowsChanged() {
    if (m_pWindow != nullptr) {
        m_pWindow->RowsChanged();
    }
}

void CJournalWindowHolder::KeepingChanged(const CJournalKeeping& keeping) {
    const bool newFailure = keeping.writeFailure && !m_keeping.writeFailure;
    m_keeping = keeping;
    if (newFailure) {
        if (CJournalWindow* window = Get(); window != nullptr) {
            window->ShowKeeping(m_keeping);
            window->ShowAndRaise();
        }
    } else if (m_pWindow != nullptr) {
        m_pWindow->ShowKeeping(m_keeping);
    }
}
