#pragma once

#include <QString>
#include <QUndoCommand>
#include <functional>

// One change of the journal on its undo stack, as two actions: the one that makes it and the one
// that takes it back. A change is made at once, where it may be refused (a note past what the
// notes hold): the stack's first redo, which comes with the push, is then no more than that.
//
// User-interface thread only.
class CJournalCommand final : public QUndoCommand {
public:
    CJournalCommand(const QString& text, std::function<void()> make,
                    std::function<void()> takeBack);

    void redo() override;
    void undo() override;

private:
    std::function<void()> m_make;
    std::function<void()> m_takeBack;
    bool m_bMade = true;  // made before the push: its first redo does nothing
};
