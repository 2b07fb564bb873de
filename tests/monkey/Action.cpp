#include "Action.h"

namespace {

// Between the presses of a double click: well within any desktop's double-click time.
constexpr int kBetweenClicksMs = 60;
// The pointer moves in a few steps during a drag, as a hand does, so that the program sees it
// travel.
constexpr int kDragSteps = 6;
constexpr int kDragStepMs = 30;

}  // namespace

CAction& CAction::Click(std::uint8_t button, int times) {
    for (int i = 0; i < times; ++i) {
        if (i > 0) {
            Pause(kBetweenClicksMs);
        }
        Press(button);
        Release(button);
    }
    return *this;
}

CAction& CAction::Drag(QPoint from, QPoint to, std::uint8_t button,
                       const std::vector<std::uint32_t>& held) {
    Move(from);
    for (const std::uint32_t modifier : held) {
        Add({CStep::Kind::KeyDown, {}, 0, modifier});
    }
    Press(button);
    for (int i = 1; i <= kDragSteps; ++i) {
        Pause(kDragStepMs);
        Move(from + (to - from) * i / kDragSteps);
    }
    Release(button);
    for (auto modifier = held.rbegin(); modifier != held.rend(); ++modifier) {
        Add({CStep::Kind::KeyUp, {}, 0, *modifier});
    }
    return *this;
}
