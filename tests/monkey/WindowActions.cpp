/*
 * Builds the actions a user can take on a window from its rectangles in the scene and from random
 * draws. Each action pairs a text for the reader with the pointer, key and pause steps that carry
 * it out, and ends with a pause. Pauses, offsets and points come from the caller's generator, so
 * adding, dropping or reordering a draw changes what a given seed produces.
 */
#include "WindowActions.h"

#include <algorithm>

#include "Hands.h"
#include "Random.h"
#include "Scene.h"

namespace {

// Both ends of each range can be drawn, since CRandom::Int includes them.
constexpr int kShortestPauseMs = 80;
constexpr int kLongestPauseMs = 400;
constexpr int kShortestRestMs = 500;
constexpr int kLongestRestMs = 3000;
// How far a drag takes a window or its corner, pixels each way.
constexpr int kDragReach = 300;
// The frame buttons' centres, pixels left of the frame's right edge.
constexpr int kCloseFromRight = 10;
// These distances depend on the window manager's theme, and must change with it if its buttons are
// laid out differently.
constexpr int kMaximizeFromRight = 27;
constexpr int kIconifyFromRight = 43;

}  // namespace

int CWindowActions::ShortPause(CRandom& random) {
    return random.Int(kShortestPauseMs, kLongestPauseMs);
}

int CWindowActions::RestPause(CRandom& random) {
    return random.Int(kShortestRestMs, kLongestRestMs);
}

// With a width of 100 and a margin of 3 the offset runs from 3 to 96, leaving three pixels free on
// each side. A rectangle too small for the margin gives its middle: a width of 4 gives offset 2.
QPoint CWindowActions::PointIn(const QRect& rect, CRandom& random, int margin) {
    const int dx = std::max(0, rect.width() - 2 * margin - 1);
    const int dy = std::max(0, rect.height() - 2 * margin - 1);
    return {rect.left() + std::min(margin, rect.width() / 2) + random.Int(0, dx),
            rect.top() + std::min(margin, rect.height() / 2) + random.Int(0, dy)};
}

// Coordinates count from the client area, so a point on the title bar has a negative y.
std::string CWindowActions::Where(const CSceneWindow& window, QPoint point) {
    const QPoint relative = point - window.client.topLeft();
    return "(" + std::to_string(relative.x()) + ", " + std::to_string(relative.y()) + ")";
}

// The wait between the move and the click is half a short pause, 40 to 200 ms, and a full one
// follows the click.
CAction CWindowActions::ClickAt(const std::string& text, QPoint at, CRandom& random,
                                std::uint8_t button, int times) {
    return std::move(CAction(text)
                         .Move(at)
                         .Pause(ShortPause(random) / 2)
                         .Click(button, times)
                         .Pause(ShortPause(random)));
}

CAction CWindowActions::Press(const CKeyChord& chord, const std::string& where, CRandom& random) {
    return std::move(CAction("press " + chord.name + (where.empty() ? "" : " " + where))
                         .Key(chord)
                         .Pause(ShortPause(random)));
}

CAction CWindowActions::Rest(const CSceneWindow& window, QPoint point, const std::string& what,
                             CRandom& random) {
    // Drawn once and kept, so that the text names the same time that the action waits.
    const int rest = RestPause(random);
    return std::move(
        CAction("rest " + std::to_string(rest) + " ms on " + what + " " + Where(window, point))
            .Move(point)
            .Pause(rest));
}

CAction CWindowActions::DragTitle(const CSceneWindow& window, CRandom& random) {
    // Half the frame's width from the right edge is the middle of the title bar, away from the
    // buttons at its end unless the window is very narrow.
    const QPoint from = TitleBarPoint(window, window.frame.width() / 2);
    // The vertical offset runs from -150 to 300, so a drag can go further down than up.
    const QPoint by(random.Int(-kDragReach, kDragReach), random.Int(-kDragReach / 2, kDragReach));
    return std::move(CAction("drag the " + std::string(NameOf(window.kind)) + " by its title " +
                             std::to_string(by.x()) + ", " + std::to_string(by.y()))
                         .Drag(from, from + by, CHands::kLeftButton)
                         .Pause(ShortPause(random)));
}

CAction CWindowActions::ResizeByCorner(const CSceneWindow& window, CRandom& random) {
    // QRect's bottomRight is the last pixel inside the frame; one more pixel inwards keeps the
    // grab on the corner.
    const QPoint from = window.frame.bottomRight() - QPoint(1, 1);
    const QPoint by(random.Int(-kDragReach, kDragReach), random.Int(-kDragReach, kDragReach));
    return std::move(CAction("resize the " + std::string(NameOf(window.kind)) + " by its corner " +
                             std::to_string(by.x()) + ", " + std::to_string(by.y()))
                         .Drag(from, from + by, CHands::kLeftButton)
                         .Pause(ShortPause(random)));
}

CAction CWindowActions::PressTitleButton(const CSceneWindow& window, TitleButton button,
                                         CRandom& random) {
    // Anything other than Close and Maximize counts as Iconify, here and in the name below, so a
    // new button needs a case in both.
    const int fromRight = button == TitleButton::Close      ? kCloseFromRight
                          : button == TitleButton::Maximize ? kMaximizeFromRight
                                                            : kIconifyFromRight;
    const char* name = button == TitleButton::Close      ? "close box"
                       : button == TitleButton::Maximize ? "maximize button"
                                                         : "iconify button";
    return ClickAt("click the " + std::string(NameOf(window.kind)) + "'s " + name,
                   TitleBarPoint(window, fromRight), random);
}

// The window only supplies the text. The keys are not aimed at it, so the caller should pass the
// window that has the focus.
CAction CWindowActions::CloseWithAltF4(const CSceneWindow& window, CRandom& random) {
    return Press({keysym::kF4, {keysym::kAlt}, "Alt+F4"},
                 "on the " + std::string(NameOf(window.kind)), random);
}

CAction CWindowActions::SwitchWithAltTab(CRandom& random) {
    return Press({keysym::kTab, {keysym::kAlt}, "Alt+Tab"}, "", random);
}

// The title bar's height is the gap between the frame's top and the client's. With tops at 80 and
// 100 the point lies at y = 90. If the frame equals the client area, the height is 0 and the point
// falls on the window's top row.
QPoint CWindowActions::TitleBarPoint(const CSceneWindow& window, int fromRight) {
    const int titleHeight = window.client.top() - window.frame.top();
    return {window.frame.right() - fromRight, window.frame.top() + titleHeight / 2};
}
