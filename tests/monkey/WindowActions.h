#pragma once

// What a user does with any window, whatever it shows: rests the pointer on it, drags it by its
// title bar, resizes it by its frame's corner, presses the frame's buttons, switches windows
// with Alt+Tab. The frame is the window manager's (openbox): its title bar is the band above
// the client area, with iconify, maximize and close at its right end.

#include <QPoint>
#include <QRect>
#include <string>

#include "Action.h"
#include "Hands.h"

class CRandom;
struct CSceneWindow;

class CWindowActions {
public:
    enum class TitleButton { Close, Maximize, Iconify };

    // A person's pause between two actions, and a rest long enough for a tool tip to come.
    static int ShortPause(CRandom& random);
    static int RestPause(CRandom& random);

    // A point of `rect` at least `margin` pixels inside it.
    static QPoint PointIn(const QRect& rect, CRandom& random, int margin = 3);
    // "(x, y)" of `point` relative to the window's client area.
    static std::string Where(const CSceneWindow& window, QPoint point);

    // The pointer to `at`, a moment, `times` clicks of `button`, a person's pause.
    static CAction ClickAt(const std::string& text, QPoint at, CRandom& random,
                           std::uint8_t button = CHands::kLeftButton, int times = 1);
    // "press <name> <where>", then a person's pause.
    static CAction Press(const CKeyChord& chord, const std::string& where, CRandom& random);
    // The pointer moved to `point` and left there for a rest.
    static CAction Rest(const CSceneWindow& window, QPoint point, const std::string& what,
                        CRandom& random);
    static CAction DragTitle(const CSceneWindow& window, CRandom& random);
    static CAction ResizeByCorner(const CSceneWindow& window, CRandom& random);
    static CAction PressTitleButton(const CSceneWindow& window, TitleButton button,
                                    CRandom& random);
    static CAction CloseWithAltF4(const CSceneWindow& window, CRandom& random);
    static CAction SwitchWithAltTab(CRandom& random);

private:
    static QPoint TitleBarPoint(const CSceneWindow& window, int fromRight);
};
