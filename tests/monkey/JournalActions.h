#pragma once

// What a user does in the lab journal's window: rests the pointer on its buttons and tables,
// clicks and double-clicks there (a double-click on a run's note edits it), types and pastes
// notes, presses its mnemonics and shortcuts (journal/view/JournalWindow.cpp,
// JournalFileBar.cpp), and moves, resizes, iconifies and closes the window. Its layout is
// Qt's, so the places are bands of the window: the file buttons along the top, the time
// source below them, the tables and plots in the middle, the command buttons along the bottom.
// Every action here may change the journal's rows.

#include "Action.h"

class CRandom;
struct CSceneWindow;

class CJournalActions {
public:
    CAction Choose(const CSceneWindow& window, CRandom& random) const;

private:
    CAction RestOnSomething(const CSceneWindow& window, CRandom& random) const;
    CAction ClickSomewhere(const CSceneWindow& window, CRandom& random) const;
    CAction EditNote(const CSceneWindow& window, CRandom& random) const;
    CAction PressKey(CRandom& random) const;
    CAction HandleWindow(const CSceneWindow& window, CRandom& random) const;

    QPoint Somewhere(const CSceneWindow& window, CRandom& random) const;
};
