#pragma once

// What a user does in the laboratory's main dialog: rests the pointer on each control and on
// the picture, clicks, double-clicks and right-clicks them, types numbers and junk into the
// fields or pastes them, drags the slider, presses the dialog's keys (Tab, arrows, Enter, Esc,
// F1, Shift+F10, the Menu key, Ctrl+J), starts and stops runs and, now and then, ends the
// laboratory with OK, Cancel, Esc, Enter or its close box. The controls' places come from the
// dialog's own template.

#include <QRect>
#include <string>
#include <vector>

#include "Action.h"

class CRandom;
struct CSceneWindow;

class CLaboratoryActions {
public:
    // `keepOpen`: none of the ways to end the laboratory, for a run that must last.
    explicit CLaboratoryActions(bool keepOpen);

    CAction Choose(const CSceneWindow& window, CRandom& random) const;

private:
    struct Control {
        int id;
        std::string name;
        QRect rect;  // client pixels
        bool field;
    };

    CAction RestOnSomething(const CSceneWindow& window, CRandom& random) const;
    CAction ClickControl(const CSceneWindow& window, CRandom& random) const;
    CAction RightClick(const CSceneWindow& window, CRandom& random) const;
    CAction TypeIntoField(const CSceneWindow& window, CRandom& random) const;
    CAction PasteIntoField(const CSceneWindow& window, CRandom& random) const;
    CAction DragSlider(const CSceneWindow& window, CRandom& random) const;
    CAction PressKey(CRandom& random) const;
    CAction End(const CSceneWindow& window, CRandom& random) const;

    const Control& Find(int id) const;
    const Control& PickField(CRandom& random) const;
    QPoint On(const CSceneWindow& window, const Control& control, CRandom& random) const;

    bool m_bKeepOpen;
    std::vector<Control> m_controls;  // every control of the template, labels too
    QRect m_picture;                  // client pixels, left of the control panel
};
