#pragma once

// The monkey's choice of its next action: by the window that takes input in the scene (an open
// menu, else the focused window), from that window's repertoire.

#include "Action.h"
#include "DialogActions.h"
#include "JournalActions.h"
#include "LaboratoryActions.h"
#include "MenuActions.h"

class CRandom;
struct CScene;

class CActionChooser {
public:
    // `keepOpen`: never one of the laboratory's ends.
    explicit CActionChooser(bool keepOpen) : m_laboratory(keepOpen), m_menu(keepOpen) {}

    CAction Choose(const CScene& scene, CRandom& random) const;

private:
    CLaboratoryActions m_laboratory;
    CJournalActions m_journal;
    CDialogActions m_dialogs;
    CMenuActions m_menu;
};
