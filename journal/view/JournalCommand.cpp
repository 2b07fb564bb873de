/*
 * Runs stored actions for an undo stack; the first redo() merely clears m_bMade, so m_make runs
 * from the second on.
 */
#include "JournalCommand.h"

CJournalCommand::CJournalCommand(const QString& text, std::function<void()> make,
                                 std::function<void()> takeBack)
    : QUndoCommand(text), m_make(std::move(make)), m_takeBack(std::move(takeBack)) {}

void CJournalCommand::redo() {
    if (m_bMade) {
        m_bMade = false;
        return;
    }
    m_make();
}

void CJournalCommand::undo() {
    m_takeBack();
}
