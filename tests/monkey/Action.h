#pragma once

// One thing a user does, as the monkey plans it: a few steps of the hands (move, press, keys,
// typing, pauses), a line for the log, and what may follow from it. Built by the repertoires,
// carried out by CActionRunner.

#include <QPoint>
#include <cstdint>
#include <string>
#include <vector>

struct CStep {
    enum class Kind { Move, Press, Release, KeyDown, KeyUp, Tap, Type, Pause, Offer };
    Kind kind;
    QPoint at{};                        // Move: screen pixels
    std::uint8_t button = 0;            // Press, Release
    std::uint32_t symbol = 0;           // KeyDown, KeyUp, Tap
    std::vector<std::uint32_t> held{};  // Tap: modifiers held around it
    std::string text{};                 // Type: printed ASCII; Offer: the clipboard's text
    int milliseconds = 0;               // Pause
};

// A key with the modifiers held around it, and its name for the log ("Ctrl+J").
struct CKeyChord {
    std::uint32_t symbol;
    std::vector<std::uint32_t> held;
    std::string name;
};

class CAction {
public:
    explicit CAction(std::string text) : m_text(std::move(text)) {}

    // The laboratory may end after it in one of the ways it is meant to end (OK, Cancel, Esc,
    // Enter, the close box, the window menu's Close).
    CAction& MayEnd() {
        m_bMayEnd = true;
        return *this;
    }
    // It was in the journal's window or one of its dialogs, where rows may be deleted.
    CAction& InJournal() {
        m_bInJournal = true;
        return *this;
    }

    CAction& Move(QPoint at) { return Add({CStep::Kind::Move, at}); }
    CAction& Press(std::uint8_t button) { return Add({CStep::Kind::Press, {}, button}); }
    CAction& Release(std::uint8_t button) { return Add({CStep::Kind::Release, {}, button}); }
    CAction& Click(std::uint8_t button, int times = 1);
    CAction& Drag(QPoint from, QPoint to, std::uint8_t button,
                  const std::vector<std::uint32_t>& held = {});
    CAction& Key(std::uint32_t symbol, std::vector<std::uint32_t> held = {}) {
        return Add({CStep::Kind::Tap, {}, 0, symbol, std::move(held)});
    }
    CAction& Key(const CKeyChord& chord) { return Key(chord.symbol, chord.held); }
    CAction& Type(std::string text) {
        return Add({CStep::Kind::Type, {}, 0, 0, {}, std::move(text)});
    }
    CAction& Pause(int milliseconds) {
        return Add({CStep::Kind::Pause, {}, 0, 0, {}, {}, milliseconds});
    }
    CAction& Offer(std::string text) {
        return Add({CStep::Kind::Offer, {}, 0, 0, {}, std::move(text)});
    }
    CAction& Note(const std::string& more) {
        m_text += more;
        return *this;
    }

    const std::string& Text() const { return m_text; }
    bool CanEnd() const { return m_bMayEnd; }
    bool TouchesJournal() const { return m_bInJournal; }
    const std::vector<CStep>& Steps() const { return m_steps; }

private:
    CAction& Add(CStep step) {
        m_steps.push_back(std::move(step));
        return *this;
    }

    std::string m_text;
    bool m_bMayEnd = false;
    bool m_bInJournal = false;
    std::vector<CStep> m_steps;
};
