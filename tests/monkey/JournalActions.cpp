/*
 * Draws one random user action for the journal's window and returns it as a CAction with a
 * description in words. Choose picks the kind of action by weight, a helper picks the place, keys
 * or text, and CWindowActions builds the parts common to other windows. Places are worked out from
 * the window's client and visible rectangles at the moment of the draw. The object has no state of
 * its own, so a choice depends only on the scene and the random source.
 */
#include "JournalActions.h"

#include <string>
#include <utility>
#include <vector>

#include "Hands.h"
#include "Random.h"
#include "Scene.h"
#include "WindowActions.h"

namespace {

// The bands of the window, pixels from its top or bottom edge.
constexpr int kFileBarBottom = 45;
constexpr int kSourceRowBottom = 75;
constexpr int kButtonRowHeight = 40;

// The mnemonics of the window's buttons, radio buttons and check box.
constexpr const char kMnemonics[] = "novjsgaxcdlkuerpti";

// Typed key by key, so they hold printed ASCII only, whose characters are their own keysyms. Texts
// with other characters or a line break belong in kPastedNotes, which goes through the clipboard.
const std::vector<std::string> kNotes = {
    "repeat", "cargo slipped", "h = 30 cm", "=SUM(A1:A3)", "a;b,c", "\"quoted\"", "50 g, r 2 cm",
};
const std::vector<std::string> kPastedNotes = {
    "\xe2\x82\xac 5", "line one\nline two",  "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d",
    "-1+2",           std::string(500, 'x'), "\xf0\x9f\x93\x88 plot",
};

}  // namespace

CAction CJournalActions::Choose(const CSceneWindow& window, CRandom& random) const {
    CAction action = [&] {
        // The weights are relative and need not add up to one; the index drawn is the case, so a
        // weight and its case must keep the same position.
        switch (random.Weighted({5, 5, 1.5, 4, 2})) {
            case 0:
                return RestOnSomething(window, random);
            case 1:
                return ClickSomewhere(window, random);
            case 2:
                return EditNote(window, random);
            case 3:
                return PressKey(random);
            default:
                return HandleWindow(window, random);
        }
    }();
    // Marked here, once for all branches, so that moving or closing the window also counts as an
    // action in the journal.
    return std::move(action.InJournal());
}

CAction CJournalActions::RestOnSomething(const CSceneWindow& window, CRandom& random) const {
    return CWindowActions::Rest(window, Somewhere(window, random), "the journal", random);
}

CAction CJournalActions::ClickSomewhere(const CSceneWindow& window, CRandom& random) const {
    const QPoint at = Somewhere(window, random);
    // One draw settles the button, the number of clicks and the wording together, so the
    // description matches what is sent: 0 is a left click, 1 a left double-click, 2 a single right
    // click.
    const int choice = static_cast<int>(random.Weighted({6, 1, 1.5}));
    const std::uint8_t button = choice == 2 ? CHands::kRightButton : CHands::kLeftButton;
    const int clicks = choice == 1 ? 2 : 1;
    const char* what = choice == 0 ? "click" : choice == 1 ? "double-click" : "right-click";
    return CWindowActions::ClickAt(
        std::string(what) + " the journal " + CWindowActions::Where(window, at), at, random, button,
        clicks);
}

// The note is the table of runs' last column; the table is the first pane below the time
// source.
CAction CJournalActions::EditNote(const CSceneWindow& window, CRandom& random) const {
    const QRect& c = window.client;
    // The right quarter of the client area less 10 pixels, from 40 pixels below the source row,
    // and a quarter of the height left under that row. A client area of 800 by 600 at (0, 0) gives
    // x 600, y 115, width 190 and height 131.
    const QRect notes(c.left() + c.width() * 3 / 4, c.top() + kSourceRowBottom + 40,
                      c.width() / 4 - 10, (c.height() - kSourceRowBottom) / 4);
    // When the window is partly off the screen the column may not show at all. The click then goes
    // somewhere in the visible part, so the action still has a place inside the window, though it
    // may miss the notes.
    const QRect shown = notes & window.visible;
    const QPoint at = CWindowActions::PointIn(shown.isEmpty() ? window.visible : shown, random);
    CAction action("edit a note at " + CWindowActions::Where(window, at));
    action.Move(at).Click(CHands::kLeftButton, 2).Pause(CWindowActions::ShortPause(random));
    if (random.Chance(0.4)) {
        // The text must be offered before Ctrl+V is queued, as the paste asks for the clipboard's
        // content at that time.
        action.Offer(random.Pick(kPastedNotes)).Key('v', {keysym::kControl}).Note(", pasted");
    } else {
        const std::string& note = random.Pick(kNotes);
        action.Type(note).Note(": \"" + note + "\"");
    }
    // Three ways to leave the editor: the first two usually keep the text, Esc usually drops it.
    static const std::vector<std::pair<std::uint32_t, std::string>> kEnds = {
        {keysym::kReturn, "Enter"}, {keysym::kTab, "Tab"}, {keysym::kEscape, "Esc"}};
    const auto& [symbol, name] = random.Pick(kEnds);
    return std::move(
        action.Key(symbol).Note(", then " + name).Pause(CWindowActions::ShortPause(random)));
}

CAction CJournalActions::PressKey(CRandom& random) const {
    static const std::vector<CKeyChord> kChords = {
        {'c', {keysym::kControl}, "Ctrl+C"},
        {'n', {keysym::kControl}, "Ctrl+N"},
        {'o', {keysym::kControl}, "Ctrl+O"},
        {'s', {keysym::kControl}, "Ctrl+S"},
        {'a', {keysym::kControl}, "Ctrl+A"},
        {'j', {keysym::kControl}, "Ctrl+J"},
        {'z', {keysym::kControl}, "Ctrl+Z"},
        {'z', {keysym::kControl, keysym::kShift}, "Ctrl+Shift+Z"},
        {keysym::kDelete, {}, "Delete"},
        {keysym::kTab, {}, "Tab"},
        {keysym::kTab, {keysym::kShift}, "Shift+Tab"},
        {keysym::kDown, {}, "Down"},
        {keysym::kUp, {}, "Up"},
        {keysym::kRight, {}, "Right"},
        {keysym::kLeft, {}, "Left"},
        {' ', {}, "Space"},
        {keysym::kReturn, {}, "Enter"},
        {keysym::kEscape, {}, "Esc"},
        {keysym::kF1, {}, "F1"},
        {keysym::kPageDown, {}, "Page Down"},
        {keysym::kF10, {keysym::kShift}, "Shift+F10"},
    };
    if (random.Chance(0.35)) {
        // The array is 19 bytes, 18 letters and the closing null, so the upper bound is 17, the
        // index of the last letter. Letters can be added to the string without touching this line.
        const char letter = kMnemonics[random.Int(0, sizeof kMnemonics - 2)];
        return CWindowActions::Press(
            {static_cast<unsigned char>(letter), {keysym::kAlt}, std::string("Alt+") + letter}, "",
            random);
    }
    return CWindowActions::Press(random.Pick(kChords), "", random);
}

CAction CJournalActions::HandleWindow(const CSceneWindow& window, CRandom& random) const {
    // Closing, by the title button or by Alt+F4, has 2.5 of the 8.5 parts. Unlike the laboratory's
    // ways to end, none of these is marked MayEnd.
    switch (random.Weighted({2, 2, 1.5, 1, 0.5, 0.5, 1})) {
        case 0:
            return CWindowActions::DragTitle(window, random);
        case 1:
            return CWindowActions::ResizeByCorner(window, random);
        case 2:
            return CWindowActions::PressTitleButton(window, CWindowActions::TitleButton::Close,
                                                    random);
        case 3:
            return CWindowActions::CloseWithAltF4(window, random);
        case 4:
            return CWindowActions::PressTitleButton(window, CWindowActions::TitleButton::Iconify,
                                                    random);
        case 5:
            return CWindowActions::PressTitleButton(window, CWindowActions::TitleButton::Maximize,
                                                    random);
        default:
            return CWindowActions::SwitchWithAltTab(random);
    }
}

// Mostly the bands of buttons, where the tool tips are; only what lies on the screen.
QPoint CJournalActions::Somewhere(const CSceneWindow& window, CRandom& random) const {
    const QRect& c = window.client;
    // The order matches the weights below: file bar, source row, command buttons, whole client
    // area. The two button bands have 6 of the 9 parts. With the top at 0 and a height of 600, the
    // source row covers y 45 to 74 and the command buttons start at 559, because QRect's bottom()
    // is the last row, 599.
    const QRect bands[] = {
        QRect(c.left(), c.top(), c.width(), kFileBarBottom),
        QRect(c.left(), c.top() + kFileBarBottom, c.width(), kSourceRowBottom - kFileBarBottom),
        QRect(c.left(), c.bottom() - kButtonRowHeight, c.width(), kButtonRowHeight),
        c,
    };
    const QRect band = bands[random.Weighted({3, 1, 3, 2})] & window.visible;
    // A band that is wholly hidden leaves an empty rectangle, which has no point to pick; the
    // visible part of the window stands in for it.
    return CWindowActions::PointIn(band.isEmpty() ? window.visible : band, random);
}
