#pragma once

// What a user does with an open popup menu: clicks one of its items, walks it with the arrow
// keys and takes one with Enter, closes it with Esc or with a click beside it, or rests the
// pointer on it. The laboratory's window menu holds Close first: from it, a click or Enter may
// end the laboratory, and a run that must last clicks only the entries below it and takes none
// with the keyboard.

#include "Action.h"

class CRandom;
struct CScene;
struct CSceneWindow;

class CMenuActions {
public:
    explicit CMenuActions(bool keepOpen) : m_bKeepOpen(keepOpen) {}

    CAction Choose(const CScene& scene, const CSceneWindow& menu, CRandom& random) const;

private:
    CAction ClickItem(const CSceneWindow& menu, bool fromLaboratory, CRandom& random) const;
    CAction WalkAndTake(bool fromLaboratory, CRandom& random) const;
    CAction ClickBeside(const CScene& scene, CRandom& random) const;

    bool m_bKeepOpen;
};
