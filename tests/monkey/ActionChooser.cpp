#include "ActionChooser.h"

#include "Random.h"
#include "Scene.h"
#include "WindowActions.h"

CAction CActionChooser::Choose(const CScene& scene, CRandom& random) const {
    const CSceneWindow* top = scene.Top();
    if (top == nullptr) {
        // Nothing of the program has the focus: the laboratory lies under another window or
        // the journal was iconified; a user switches windows or waits.
        return random.Chance(0.5)
                   ? CWindowActions::SwitchWithAltTab(random)
                   : std::move(CAction("wait").Pause(CWindowActions::RestPause(random)));
    }
    switch (top->kind) {
        case WindowKind::Laboratory:
            return m_laboratory.Choose(*top, random);
        case WindowKind::Journal:
            return m_journal.Choose(*top, random);
        case WindowKind::Menu:
            return m_menu.Choose(scene, *top, random);
        default:
            return m_dialogs.Choose(*top, random);
    }
}
