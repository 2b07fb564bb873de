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
    using Keys = std::vector<std::pair<std::uint32_t, std::string>>;
    // One of `keys`, pressed on `window`.
    CAction PressOneOf(const CSceneWindow& window, const Keys& keys, CRandom& random) const;
};
