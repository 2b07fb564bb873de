/*
 * Builds one action for a smaller window and carries out nothing itself. Choose goes by the
 * window's kind to one method per sort of window; that method draws a case by weight and gets the
 * steps from CWindowActions or, for a plain click, chains them itself. Key presses run through
 * PressOneOf. Choose also marks the actions that may touch the journal, since it alone decides
 * which windows belong to it.
 */
#include "DialogActions.h"

#include <cstdlib>

#include "ControlFactory.h"
#include "Hands.h"
#include "KalvexResources.h"
#include "MessageBox.h"
#include "Random.h"
#include "Resource.h"
#include "Scene.h"
#include "WindowActions.h"

namespace {

// The height of a message box's row of buttons, pixels from its bottom edge.
constexpr int kButtonRowHeight = 45;
constexpr const char* kJournalTitle = "Lab journal";

// Looks the OK button up in the dialog template instead of repeating its place here. The rectangle
// is relative to the dialog's client area. A template without that button aborts the run, since
// there would be nothing to aim at.
QRect AboutOk() {
    for (const DialogTemplate& dialog : KalvexResources().dialogs) {
        for (const DialogItem& item : dialog.items) {
            if (dialog.id == IDD_ABOUTBOX && item.id == IDOK) {
                return DialogItemGeometry(item);
            }
        }
    }
    std::abort();
}

}  // namespace

CAction CDialogActions::Choose(const CSceneWindow& window, CRandom& random) const {
    switch (window.kind) {
        case WindowKind::About:
            return ForAbout(window, random);
        case WindowKind::MessageBox: {
            CAction action = ForMessageBox(window, random);
            // The kind does not tell the journal's questions from other message boxes, so the
            // title decides. It has to equal the constant exactly, or the action goes unmarked
            // although it may delete rows.
            return window.title == kJournalTitle ? std::move(action.InJournal()) : action;
        }
        case WindowKind::Handbook:
            return ForHandbook(window, random);
        // Every kind without a case of its own is handled as a file dialog and marked as the
        // journal's. A new kind of window needs its own case here, or it will get the Esc and
        // close actions below.
        default:
            return std::move(ForFileDialog(window, random).InJournal());
    }
}

CAction CDialogActions::ForAbout(const CSceneWindow& window, CRandom& random) const {
    // A weight's position is the number of its case, and the last one falls to `default`. Of a
    // total of 8, the OK button gets 3. Adding a weight means adding a case in the same place.
    switch (random.Weighted({3, 2, 2, 1})) {
        case 0: {
            // Shifts the button from client to screen coordinates: with the client area at (300,
            // 200), a button at (50, 40) is aimed at from (350, 240).
            const QPoint at =
                CWindowActions::PointIn(AboutOk().translated(window.client.topLeft()), random);
            return CWindowActions::ClickAt("click the About box's OK", at, random);
        }
        case 1:
            return CWindowActions::Rest(window, CWindowActions::PointIn(window.visible, random),
                                        "the About box", random);
        case 2:
            return PressOneOf(window,
                              {{keysym::kReturn, {}, "Enter"},
                               {keysym::kEscape, {}, "Esc"},
                               {' ', {}, "Space"},
                               {keysym::kTab, {}, "Tab"},
                               {keysym::kF1, {}, "F1"}},
                              random);
        default:
            return random.Chance(0.5) ? CWindowActions::PressTitleButton(
                                            window, CWindowActions::TitleButton::Close, random)
                                      : CWindowActions::DragTitle(window, random);
    }
}

CAction CDialogActions::ForMessageBox(const CSceneWindow& window, CRandom& random) const {
    // Keys have 6 of the 12 parts, so they make up half of the actions. The last part is split
    // evenly again, which leaves the close box 1 in 24.
    switch (random.Weighted({6, 3, 2, 1})) {
        case 0:
            // Tab, Left and Right can move the focus, so a later Enter or Space may give another
            // answer than the default one.
            return PressOneOf(window,
                              {{keysym::kReturn, {}, "Enter"},
                               {keysym::kEscape, {}, "Esc"},
                               {' ', {}, "Space"},
                               {keysym::kTab, {}, "Tab"},
                               {keysym::kLeft, {}, "Left"},
                               {keysym::kRight, {}, "Right"},
                               {'c', {keysym::kControl}, "Ctrl+C"}},
                              random);
        case 1: {
            // A message box has no template to look its buttons up in, so the click goes anywhere
            // in a strip along the bottom and may fall beside a button. QRect's bottom() is the
            // last row inside: a client area of rows 0 to 119 gives a strip of rows 74 to 118.
            const QRect buttons(window.client.left(), window.client.bottom() - kButtonRowHeight,
                                window.client.width(), kButtonRowHeight);
            const QPoint at = CWindowActions::PointIn(buttons, random, 8);
            return CWindowActions::ClickAt(
                "click the message box's buttons at " + CWindowActions::Where(window, at), at,
                random);
        }
        case 2:
            return CWindowActions::Rest(window, CWindowActions::PointIn(window.visible, random),
                                        "the message box", random);
        default:
            return random.Chance(0.5) ? CWindowActions::PressTitleButton(
                                            window, CWindowActions::TitleButton::Close, random)
                                      : CWindowActions::DragTitle(window, random);
    }
}

CAction CDialogActions::ForHandbook(const CSceneWindow& window, CRandom& random) const {
    switch (random.Weighted({3, 2, 3, 1, 2})) {
        case 0:
            return CWindowActions::Rest(window, CWindowActions::PointIn(window.visible, random),
                                        "the handbook", random);
        case 1: {
            // The point is drawn once and kept, so that the log names the very place the pointer
            // moves to.
            const QPoint at = CWindowActions::PointIn(window.visible, random);
            // The chained calls return a reference to the temporary action; the move hands its
            // steps on instead of copying them.
            return std::move(CAction("click the handbook " + CWindowActions::Where(window, at))
                                 .Move(at)
                                 .Click(CHands::kLeftButton)
                                 .Pause(CWindowActions::ShortPause(random)));
        }
        case 2:
            return PressOneOf(window,
                              {{keysym::kPageDown, {}, "Page Down"},
                               {keysym::kPageUp, {}, "Page Up"},
                               {keysym::kDown, {}, "Down"},
                               {keysym::kEnd, {}, "End"},
                               {keysym::kHome, {}, "Home"},
                               {keysym::kTab, {}, "Tab"},
                               {keysym::kReturn, {}, "Enter"},
                               {keysym::kEscape, {}, "Esc"},
                               {keysym::kF1, {}, "F1"}},
                              random);
        case 3:
            return random.Chance(0.5) ? CWindowActions::DragTitle(window, random)
                                      : CWindowActions::ResizeByCorner(window, random);
        default:
            return CWindowActions::PressTitleButton(window, CWindowActions::TitleButton::Close,
                                                    random);
    }
}

CAction CDialogActions::ForFileDialog(const CSceneWindow& window, CRandom& random) const {
    // Of a total of 8.5, Esc has 5, and Alt+F4 and the close box 0.5 each, so about 7 in 10
    // actions try to cancel the dialog. The rest only hover or drag it.
    switch (random.Weighted({5, 2, 0.5, 0.5, 0.5})) {
        case 0:
            // A list of one, which leaves the draw no choice. Enter is kept out because it could
            // accept the dialog.
            return PressOneOf(window, {{keysym::kEscape, {}, "Esc"}}, random);
        case 1:
            return CWindowActions::Rest(window, CWindowActions::PointIn(window.visible, random),
                                        "the file dialog", random);
        case 2:
            return CWindowActions::DragTitle(window, random);
        case 3:
            return CWindowActions::CloseWithAltF4(window, random);
        default:
            return CWindowActions::PressTitleButton(window, CWindowActions::TitleButton::Close,
                                                    random);
    }
}

CAction CDialogActions::PressOneOf(const CSceneWindow& window, const std::vector<CKeyChord>& keys,
                                   CRandom& random) const {
    // The window only supplies its name for the log text; the key itself is not directed at it
    // here.
    return CWindowActions::Press(random.Pick(keys), "in the " + std::string(NameOf(window.kind)),
                                 random);
}
