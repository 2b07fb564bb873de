#pragma once

// What a user does with the program's smaller windows: the About box (its OK from the
// template), message boxes and the journal's questions (Enter, Esc, Space, Tab, a click along
// the button row), the handbook (scrolling, links, Esc) and the file dialogs. A file dialog is
// only ever cancelled (Esc, Alt+F4, its close box), and a pointer rests on it: a file saved or
// opened there would move the journal away from the kept one that the monkey checks. What is
// done in a window that belongs to the journal may change its rows.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Action.h"

class CRandom;
struct CSceneWindow;

class CDialogActions {
public:
    CAction Choose(const CSceneWindow& window, CRandom& random) const;

private:
    CAction ForAbout(const CSceneWindow& window, CRandom& random) const;
    CAction ForMessageBox(const CSceneWindow& window, CRandom& random) const;
    CAction ForHandbook(const CSceneWindow& window, CRandom& random) const;
    CAction ForFileDialog(const CSceneWindow& window, CRandom& random) const;
    // One of `keys`, pressed on `window`. (Ctrl+C in a message box copies its text, as a user
    // does to quote it.)
    CAction PressOneOf(const CSceneWindow& window, const std::vector<CKeyChord>& keys,
                       CRandom& random) const;
};
