#include "MenuActions.h"

#include "Hands.h"
#include "Random.h"
#include "Scene.h"
#include "WindowActions.h"

namespace {

// Below this share of its height a window menu has passed its first entry, Close.
constexpr double kBelowClose = 0.45;
// Beside every window: the screen's bottom left corner, where the window manager draws nothing.
const QPoint kBeside(3, 1020);
const CKeyChord kEscape{keysym::kEscape, {}, "Esc"};

}  // namespace

CAction CMenuActions::Choose(const CScene& scene, const CSceneWindow& menu, CRandom& random) const {
    const CSceneWindow* focused = nullptr;
    for (const CSceneWindow& window : scene.windows) {
        focused = window.id == scene.active ? &window : focused;
    }
    const bool fromLaboratory = focused != nullptr && focused->kind == WindowKind::Laboratory;
    const bool inJournal = focused == nullptr || focused->kind != WindowKind::Laboratory;
    CAction action = [&] {
        switch (random.Weighted({4, 2, 2, 1, 1})) {
            case 0:
                return ClickItem(menu, fromLaboratory, random);
            case 1:
                return WalkAndTake(fromLaboratory, random);
            case 2:
                return CWindowActions::Press(kEscape, "in the menu", random);
            case 3:
                return CWindowActions::Rest(menu, CWindowActions::PointIn(menu.visible, random),
                                            "the menu", random);
            default:
                return ClickBeside(scene, random);
        }
    }();
    return inJournal ? std::move(action.InJournal()) : action;
}

CAction CMenuActions::ClickItem(const CSceneWindow& menu, bool fromLaboratory,
                                CRandom& random) const {
    QRect items = menu.client;
    if (fromLaboratory && m_bKeepOpen) {
        items.setTop(items.top() + static_cast<int>(items.height() * kBelowClose));
    }
    const QPoint at = CWindowActions::PointIn(items, random, 4);
    CAction action =
        CWindowActions::ClickAt("click the menu at " + CWindowActions::Where(menu, at), at, random);
    return fromLaboratory ? std::move(action.MayEnd()) : action;
}

// The walk starts at the entry under the pointer, if it rested on one, so any entry may be
// taken: in a window menu Close too, which a run that must last leaves alone.
CAction CMenuActions::WalkAndTake(bool fromLaboratory, CRandom& random) const {
    if (fromLaboratory && m_bKeepOpen) {
        return CWindowActions::Press(kEscape, "in the menu", random);
    }
    const int downs = random.Int(1, 4);
    CAction action("press Down " + std::to_string(downs) + " times and Enter in the menu");
    for (int i = 0; i < downs; ++i) {
        action.Key(keysym::kDown).Pause(40);
    }
    action.Key(keysym::kReturn);
    if (fromLaboratory) {
        action.MayEnd();
    }
    return std::move(action.Pause(CWindowActions::ShortPause(random)));
}

// A press beside a popup closes it; the press also reaches the window there, so one on the
// laboratory's frame or buttons may end it.
CAction CMenuActions::ClickBeside(const CScene& scene, CRandom& random) const {
    const CSceneWindow* laboratory = scene.Find(WindowKind::Laboratory);
    const bool onLaboratory = laboratory != nullptr && laboratory->frame.contains(kBeside);
    if (onLaboratory && m_bKeepOpen) {
        return CWindowActions::Press(kEscape, "in the menu", random);
    }
    CAction action = CWindowActions::ClickAt("click beside the menu", kBeside, random);
    return onLaboratory ? std::move(action.MayEnd()) : action;
}
