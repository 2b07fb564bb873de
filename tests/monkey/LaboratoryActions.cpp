/*
 * Draws one random user action for the laboratory's main dialog and returns it as a CAction with
 * its description. The constructor takes the controls' names and rectangles from the dialog
 * template; each action then shifts a rectangle to the window's present place and picks a point in
 * it. Actions that can close the dialog are marked MayEnd, so that its end is not unexpected. With
 * m_bKeepOpen set, the draws that lead to those actions are left out in Choose, TypeIntoField and
 * PressKey, and a new way to end the dialog needs the same guard.
 */
#include "LaboratoryActions.h"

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

// The picture: the client area left of the control panel, whose leftmost control (the pulley
// group) starts at 565 pixels.
const QRect kPicture(0, 0, 560, 640);

// What goes into the fields: numbers in and out of range, and what a hurried hand types.
const std::vector<std::string> kFieldTexts = {
    "0",    "30",     "75",  "150", "12.5", "0.5", "149.9",
    "151",  "-5",     "1e3", "abc", "1,5",  "nan", "inf",
    "0x1A", "1e-400", "--1", ".",   "+",    "1e",  "99999999999999999999",
    "007",  "1.2.3",
};
// What the clipboard brings: the same, and text from other programs.
const std::vector<std::string> kPastedTexts = {
    "42",
    "  17  ",
    "1e308",
    "1e309",
    "\xc2\xbd",
    "\xd9\xa3",
    "12\n34",
    "\t5",
    "\xe2\x80\x8f"
    "7",
    "\xf0\x9f\x98\x80",
    std::string(300, '9'),
    "=1+1",
    "\"30\"",
};
// Keys of a dialog that neither end it nor leave it, and chords that open its other windows.
const std::vector<CKeyChord> kKeys = {
    {keysym::kTab, {}, "Tab"},        {keysym::kTab, {keysym::kShift}, "Shift+Tab"},
    {keysym::kLeft, {}, "Left"},      {keysym::kRight, {}, "Right"},
    {keysym::kUp, {}, "Up"},          {keysym::kDown, {}, "Down"},
    {keysym::kPageUp, {}, "Page Up"}, {keysym::kPageDown, {}, "Page Down"},
    {keysym::kHome, {}, "Home"},      {keysym::kEnd, {}, "End"},
    {keysym::kF1, {}, "F1"},          {'j', {keysym::kControl}, "Ctrl+J"},
    {'h', {keysym::kAlt}, "Alt+H"},
};
// The journal's window, also from the window menu.
const CKeyChord kOpenJournal{'j', {keysym::kControl}, "Ctrl+J"};
// Space presses the button with the focus, Enter the default one, Esc is Cancel.
const std::vector<CKeyChord> kEndingKeys = {
    {' ', {}, "Space"}, {keysym::kReturn, {}, "Enter"}, {keysym::kEscape, {}, "Esc"}};
// Both keys ask for a context menu from the keyboard, so RightClick draws from them beside the
// mouse button.
const std::vector<CKeyChord> kMenuKeys = {{keysym::kF10, {keysym::kShift}, "Shift+F10"},
                                          {keysym::kMenu, {}, "the Menu key"}};

// Finds the dialog by its id. Without the template there would be no control to aim at, so its
// absence stops the program instead of giving an empty list.
const DialogTemplate& MainDialog() {
    for (const DialogTemplate& dialog : KalvexResources().dialogs) {
        if (dialog.id == IDD_KALVEX_DIALOG) {
            return dialog;
        }
    }
    std::abort();
}

// The name serves only the action's description. A control's own text comes first, in quotes;
// fields and the slider may have none, so they are named by id. A null text counts as an empty
// one.
std::string NameOf(const DialogItem& item) {
    const std::string text = item.text != nullptr ? item.text : "";
    if (!text.empty()) {
        return "\"" + text + "\"";
    }
    switch (item.id) {
        case IDC_HEIGHT:
            return "the h field";
        case IDC_TIME:
            return "the time field";
        case IDC_RADIUS:
            return "the R field";
        case IDC_MASS:
            return "the mass field";
        case IDC_SLIDER:
            return "the slider";
        default:
            return "a control";
    }
}

}  // namespace

CLaboratoryActions::CLaboratoryActions(bool keepOpen) : m_bKeepOpen(keepOpen), m_picture(kPicture) {
    // Every item is kept, labels too, in client pixels. The rectangles are therefore worked out
    // once and stay good when the window moves, as each use adds the window's present corner.
    for (const DialogItem& item : MainDialog().items) {
        m_controls.push_back(
            {item.id, NameOf(item), DialogItemGeometry(item), item.kind == ControlKind::Edit});
    }
}

CAction CLaboratoryActions::Choose(const CSceneWindow& window, CRandom& random) const {
    // A weight of zero takes End out of the draw while the other cases keep their numbers.
    // Otherwise the weights add up to 28.75, of which ends have 0.25, so the dialog is ended this
    // way less than once in a hundred actions.
    const double ends = m_bKeepOpen ? 0.0 : 0.25;
    switch (random.Weighted({6, 10, 1.5, 3, 1, 1, 4, ends, 0.3, 0.3, 0.2, 1.2})) {
        case 0:
            return RestOnSomething(window, random);
        case 1:
            return ClickControl(window, random);
        case 2:
            return RightClick(window, random);
        case 3:
            return TypeIntoField(window, random);
        case 4:
            return PasteIntoField(window, random);
        case 5:
            return DragSlider(window, random);
        case 6:
            return PressKey(random);
        case 7:
            return End(window, random);
        case 8:
            return CWindowActions::DragTitle(window, random);
        case 9:
            return CWindowActions::SwitchWithAltTab(random);
        case 10:
            return CWindowActions::PressTitleButton(window, CWindowActions::TitleButton::Maximize,
                                                    random);
        default:
            return CWindowActions::Press(kOpenJournal, "", random);
    }
}

CAction CLaboratoryActions::RestOnSomething(const CSceneWindow& window, CRandom& random) const {
    if (random.Chance(0.3)) {
        // The picture is no control of its own in m_controls, so its rectangle is shifted to the
        // screen here, as On does for controls.
        const QRect picture = m_picture.translated(window.client.topLeft());
        return CWindowActions::Rest(window, CWindowActions::PointIn(picture, random), "the picture",
                                    random);
    }
    // OK and Cancel are not left out here as they are in ClickControl, because the pointer only
    // rests on them.
    const Control& control = random.Pick(m_controls);
    return CWindowActions::Rest(window, On(window, control, random), control.name, random);
}

// START and STOP most, so that runs start, go on a while and end; OK and Cancel only among the
// ends.
CAction CLaboratoryActions::ClickControl(const CSceneWindow& window, CRandom& random) const {
    // START and STOP have 8 of the 15.3 parts, just over half. IDC_STATIC does not mean a label
    // here: it stands for any control, drawn afresh from the whole list.
    static const std::vector<std::pair<int, double>> kClicked = {{IDC_START, 4},
                                                                 {IDC_STOP, 4},
                                                                 {IDC_CARGO20, 0.6},
                                                                 {IDC_CARGO30, 0.6},
                                                                 {IDC_CARGO40, 0.6},
                                                                 {IDC_CARGO50, 0.6},
                                                                 {IDC_CARGO60, 0.6},
                                                                 {IDC_SMALL_PULLEY, 0.5},
                                                                 {IDC_BIG_PULLEY, 0.5},
                                                                 {IDC_NEW_EXPERIMENT, 1},
                                                                 {static_cast<int>(ID_HELP), 0.3},
                                                                 {IDC_HEIGHT, 0.5},
                                                                 {IDC_SLIDER, 0.5},
                                                                 {IDC_STATIC, 1}};
    std::vector<double> weights;
    for (const auto& [id, weight] : kClicked) {
        // Copied in the table's order, so the index drawn from the weights is also the index into
        // kClicked.
        weights.push_back(weight);
    }
    const int id = kClicked[random.Weighted(weights)].first;
    const Control* control = nullptr;
    // A named id is found on the first pass. For IDC_STATIC the draw is repeated until it gives
    // something other than OK or Cancel. IDOK and IDCANCEL must not be added to kClicked: Find
    // would return the same button each time and the loop would not end.
    while (control == nullptr || control->id == IDOK || control->id == IDCANCEL) {
        control = id == IDC_STATIC ? &random.Pick(m_controls) : &Find(id);
    }
    const int clicks = random.Chance(0.15) ? 2 : 1;
    const QPoint at = On(window, *control, random);
    return CWindowActions::ClickAt((clicks == 2 ? "double-click " : "click ") + control->name +
                                       " " + CWindowActions::Where(window, at),
                                   at, random, CHands::kLeftButton, clicks);
}

CAction CLaboratoryActions::RightClick(const CSceneWindow& window, CRandom& random) const {
    // About 30 in 100 of these use the keyboard. Of the other 70, the picture gets 49 and a
    // control, labels included, 21.
    if (random.Chance(0.3)) {
        return CWindowActions::Press(random.Pick(kMenuKeys), "", random);
    }
    const bool onPicture = random.Chance(0.7);
    const Control& control = random.Pick(m_controls);
    const QPoint at =
        onPicture ? CWindowActions::PointIn(m_picture.translated(window.client.topLeft()), random)
                  : On(window, control, random);
    return CWindowActions::ClickAt("right-click " +
                                       (onPicture ? std::string("the picture") : control.name) +
                                       " " + CWindowActions::Where(window, at),
                                   at, random, CHands::kRightButton);
}

// The text replaces the field's (Ctrl+A) or goes after it; Enter afterwards presses the
// default button, OK, which ends the laboratory.
CAction CLaboratoryActions::TypeIntoField(const CSceneWindow& window, CRandom& random) const {
    const Control& field = PickField(random);
    std::string text = random.Pick(kFieldTexts);
    // No text in kFieldTexts has a space, so this suffix is the only source of one, and it is left
    // out when the dialog must stay open.
    if (!m_bKeepOpen && random.Chance(0.1)) {
        text += " 1";
    }
    const QPoint at = On(window, field, random);
    CAction action("type \"" + text + "\" into " + field.name);
    // The click comes first to give the field the focus; the keys after it go wherever the focus
    // is.
    action.Move(at).Click(CHands::kLeftButton).Pause(CWindowActions::ShortPause(random) / 2);
    if (random.Chance(0.7)) {
        action.Key('a', {keysym::kControl}).Note(" over its text");
    }
    action.Type(text);
    // A space presses a button if one has the focus instead of the field, and that button could be
    // OK or Cancel. The action is therefore marked even though the text is meant for a field.
    if (text.find(' ') != std::string::npos) {
        action.MayEnd();
    }
    if (random.Chance(0.3)) {
        action.Key(keysym::kTab).Note(", then Tab");
    } else if (!m_bKeepOpen && random.Chance(0.05)) {
        // Reached only when the Tab draw fails, so Enter follows in about 3.5 of 100 texts (0.7
        // times 0.05), and not at all when the dialog must stay open.
        action.Key(keysym::kReturn).Note(", then Enter").MayEnd();
    }
    return std::move(action.Pause(CWindowActions::ShortPause(random)));
}

// From the monkey's clipboard, or from another field of the dialog through its own copy.
CAction CLaboratoryActions::PasteIntoField(const CSceneWindow& window, CRandom& random) const {
    const Control& field = PickField(random);
    const QPoint at = On(window, field, random);
    // The description starts empty because each branch below writes its own in full.
    CAction action("");
    if (random.Chance(0.7)) {
        const std::string& text = random.Pick(kPastedTexts);
        action.Note("paste " + std::to_string(text.size()) + " bytes from the clipboard into " +
                    field.name);
        action.Offer(text);
    } else {
        // Drawn apart from the target, so both may be the same field, which then gets its own text
        // back. The copy replaces what the clipboard held, and its keys must come before the click
        // on the target below, which takes the focus away.
        const Control& source = PickField(random);
        action.Note("copy " + source.name + " and paste it into " + field.name);
        action.Move(On(window, source, random))
            .Click(CHands::kLeftButton)
            .Key('a', {keysym::kControl})
            .Key('c', {keysym::kControl})
            .Pause(CWindowActions::ShortPause(random) / 2);
    }
    action.Move(at).Click(CHands::kLeftButton).Pause(CWindowActions::ShortPause(random) / 2);
    // Half the time the pasted text replaces the field's, otherwise it goes in among what is
    // there.
    if (random.Chance(0.5)) {
        action.Key('a', {keysym::kControl});
    }
    return std::move(action.Key('v', {keysym::kControl}).Pause(CWindowActions::ShortPause(random)));
}

CAction CLaboratoryActions::DragSlider(const CSceneWindow& window, CRandom& random) const {
    const QRect slider = Find(IDC_SLIDER).rect.translated(window.client.topLeft());
    // The start is any point of the slider, not its thumb, whose position is not known here.
    const QPoint from = CWindowActions::PointIn(slider, random, 4);
    // The end may lie up to 20 pixels beyond either side, to try the limits of the range. A slider
    // at x 600 with width 100 gives 580 to 720. The height stays that of the start, so the drag is
    // level.
    const QPoint to(slider.left() + random.Int(-20, slider.width() + 20), from.y());
    if (random.Chance(0.3)) {
        static const std::vector<std::uint32_t> kSliderKeys = {keysym::kLeft,   keysym::kRight,
                                                               keysym::kPageUp, keysym::kPageDown,
                                                               keysym::kHome,   keysym::kEnd};
        const std::uint32_t symbol = random.Pick(kSliderKeys);
        // The click gives the slider the focus, without which the key would go to another control.
        // It may also move the slider before the key does.
        return std::move(CAction("click the slider and press a key")
                             .Move(from)
                             .Click(CHands::kLeftButton)
                             .Key(symbol)
                             .Pause(CWindowActions::ShortPause(random)));
    }
    return std::move(CAction("drag the slider from " + CWindowActions::Where(window, from) +
                             " to " + CWindowActions::Where(window, to))
                         .Drag(from, to, CHands::kLeftButton)
                         .Pause(CWindowActions::ShortPause(random)));
}

// The ending keys may end the laboratory.
CAction CLaboratoryActions::PressKey(CRandom& random) const {
    // The flag is tested before the chance, so with m_bKeepOpen none of kEndingKeys is pressed,
    // Space included, since the focus may be on OK or Cancel.
    if (!m_bKeepOpen && random.Chance(0.06)) {
        return std::move(CWindowActions::Press(random.Pick(kEndingKeys), "", random).MayEnd());
    }
    return CWindowActions::Press(random.Pick(kKeys), "", random);
}

CAction CLaboratoryActions::End(const CSceneWindow& window, CRandom& random) const {
    // Two of the four numbers lead to a click, shared evenly between OK and Cancel; the close box
    // and Alt+F4 get one each. Each path is marked MayEnd, and Choose alone decides whether this
    // method is reached.
    switch (random.Int(0, 3)) {
        case 0:
        case 1: {
            const Control& button = Find(random.Chance(0.5) ? IDOK : IDCANCEL);
            const QPoint at = On(window, button, random);
            return std::move(CWindowActions::ClickAt("click " + button.name, at, random).MayEnd());
        }
        case 2:
            return std::move(
                CWindowActions::PressTitleButton(window, CWindowActions::TitleButton::Close, random)
                    .MayEnd());
        default:
            return std::move(CWindowActions::CloseWithAltF4(window, random).MayEnd());
    }
}

// The first control with the id wins, so an id shared by several items, as labels often do, finds
// just one of them. The id must be in the template, or the program aborts. The reference points
// into m_controls, which is filled in the constructor only, so it stays valid as long as this
// object.
const CLaboratoryActions::Control& CLaboratoryActions::Find(int id) const {
    for (const Control& control : m_controls) {
        if (control.id == id) {
            return control;
        }
    }
    std::abort();
}

const CLaboratoryActions::Control& CLaboratoryActions::PickField(CRandom& random) const {
    // Repeats act as weights: the height field has 3 of the 6 places, the others one each.
    static const std::vector<int> kFields = {IDC_HEIGHT, IDC_HEIGHT, IDC_HEIGHT,
                                             IDC_TIME,   IDC_RADIUS, IDC_MASS};
    return Find(random.Pick(kFields));
}

QPoint CLaboratoryActions::On(const CSceneWindow& window, const Control& control,
                              CRandom& random) const {
    // Client pixels become screen pixels, which is what the pointer is moved by: a control at
    // (565, 10) in a client area whose corner is at (100, 50) is aimed at from (665, 60).
    return CWindowActions::PointIn(control.rect.translated(window.client.topLeft()), random, 2);
}
