#include "KalvexResources.h"

#include "KalvexDesktop.h"
#include "KalvexVersion.h"
#include "MessageBox.h"
#include "Messages.h"
#include "Resource.h"

namespace {

// Styles shared by the controls. Every control is visible from the start; the controls that take
// the focus are tab stops, except the radio buttons, which the Tab key skips.
constexpr unsigned kStatic = WS_VISIBLE;
constexpr unsigned kFocusable = WS_VISIBLE | WS_TABSTOP;
constexpr unsigned kEdit = kFocusable | WS_BORDER | ES_AUTOHSCROLL;
constexpr unsigned kSlider = kFocusable | TBS_NOTICKS | TBS_BOTH;
// The first radio button opens the pulley group; the control after it opens the next group, so
// that the two radio buttons clear each other and nothing else.
constexpr unsigned kFirstRadio = WS_VISIBLE | WS_GROUP;
constexpr unsigned kAfterRadios = kFocusable | WS_GROUP;

constexpr unsigned kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr const char* kFontName = "MS Sans Serif";
constexpr int kFontPointSize = 8;

using K = ControlKind;

constexpr DialogItem kMainItems[] = {
    {K::DefPushButton, IDOK, "OK", 531, 7, 50, 14, kFocusable},
    {K::PushButton, IDCANCEL, "Cancel", 531, 23, 50, 14, kFocusable},
    {K::PushButton, static_cast<int>(ID_HELP), "&Help", 531, 40, 50, 14, kFocusable},
    {K::PushButton, IDC_START, "START", 531, 94, 50, 14, kFocusable},
    {K::Label, IDC_STATIC, "h, sm", 542, 127, 18, 8, kStatic},
    {K::Edit, IDC_HEIGHT, "", 541, 140, 40, 14, kEdit},
    {K::PushButton, IDC_STOP, "STOP", 531, 110, 50, 14, kFocusable},
    {K::Label, IDC_STATIC, "time, s", 545, 162, 36, 12, kStatic},
    {K::Edit, IDC_TIME, "", 523, 174, 58, 14, kEdit},
    {K::Slider, IDC_SLIDER, "", 481, 340, 100, 15, kSlider},
    {K::Label, IDC_STATIC, "Set the R value using the slider", 477, 329, 104, 8, kStatic},
    {K::Edit, IDC_RADIUS, "", 520, 373, 40, 14, kEdit},
    {K::Label, IDC_STATIC, "R, m", 529, 361, 16, 8, kStatic},
    {K::GroupBox, IDC_STATIC, "Set of cargoes", 528, 193, 53, 77, kStatic},
    {K::CheckBox, IDC_CARGO20, "20 grams", 531, 206, 45, 10, kFocusable},
    {K::CheckBox, IDC_CARGO30, "30 grams", 531, 220, 45, 10, kFocusable},
    {K::CheckBox, IDC_CARGO40, "40 grams", 531, 233, 45, 10, kFocusable},
    {K::CheckBox, IDC_CARGO50, "50 grams", 531, 246, 45, 10, kFocusable},
    {K::CheckBox, IDC_CARGO60, "60 grams", 531, 258, 45, 10, kFocusable},
    {K::Edit, IDC_MASS, "", 534, 289, 40, 14, kEdit},
    {K::Label, IDC_STATIC, "General cargoes massa, kg", 482, 276, 89, 8, kStatic},
    {K::GroupBox, IDC_STATIC, "The choice of the pulley", 377, 337, 91, 50, kStatic},
    {K::RadioButton, IDC_SMALL_PULLEY, "Small pulley", 380, 347, 53, 10, kFirstRadio},
    {K::RadioButton, IDC_BIG_PULLEY, "Big pulley", 379, 361, 46, 10, kStatic},
    {K::PushButton, IDC_NEW_EXPERIMENT, "New experiment", 517, 76, 64, 14, kAfterRadios},
};

constexpr DialogItem kAboutItems[] = {
    {K::Icon, IDC_STATIC, "", 11, 17, 20, 20, kStatic, IDR_MAINFRAME},
    {K::Label, IDC_STATIC, "Kalvex Version 1.0", 40, 10, 119, 8, kStatic | SS_NOPREFIX},
    {K::Label, IDC_STATIC, "Rotational dynamics lab", 40, 25, 119, 8, kStatic},
    {K::DefPushButton, IDOK, "OK", 178, 7, 32, 14, kFocusable},
};

constexpr DialogTemplate kDialogs[] = {
    {IDD_ABOUTBOX, "About Kalvex", 217, 55, kFontName, kFontPointSize, kDialogStyle, 0,
     kAboutItems},
    {IDD_KALVEX_DIALOG, "Kalvex pendulum", 588, 394, kFontName, kFontPointSize, kDialogStyle,
     WS_EX_APPWINDOW, kMainItems},
};

constexpr StringResource kStrings[] = {
    {IDS_ABOUTBOX, "&About Kalvex..."},
};

// The icon: the cross seen from the front, two rods with a weight at each end, the two-step
// pulley on the axis, and the cargo hanging from the small step on its thread.
// Palette: 0 the drawing pen's violet, 1 dark violet outline, 2 light violet highlight,
// 3 white (the big step), 4 grey thread, 5 to 15 unused (black); '.' is transparent.
constexpr std::array<COLORREF, 16> kIconPalette = {
    kDrawingPenColor, RGB(55, 10, 140), RGB(170, 130, 250), RGB(255, 255, 255), RGB(90, 90, 100),
};

constexpr const char* kIcon32[] = {
    ".....111...............111......", "....12201.............12201.....",
    "...1220001...........1220001....", "...1200001...........1200001....",
    "...1000001...........1000001....", "....100011...........110001.....",
    ".....111001.........100111......", "........1001.11111.1001.........",
    ".........1011333331101..........", "..........11333333311...........",
    "..........13330003331...........", "..........13300000331...........",
    "..........13300100331...........", "..........13300000331...........",
    "..........13330003331...........", "..........11333333311...........",
    ".........1011333331101..........", "........1001.11111.1001.........",
    ".....111001......4..100111......", "....122011.......4...112201.....",
    "...1220001.......4...1220001....", "...1200001.......4...1200001....",
    "...1000001.......4...1000001....", "....10001........4....10001.....",
    ".....111.........4.....111......", ".................4..............",
    "..............1111111...........", "..............1200001...........",
    "..............1111111...........", "..............1200001...........",
    "..............1111111...........", "................................",
};

constexpr const char* kIcon16[] = {
    "..11........11..", ".1201......1201.", ".1001......1001.", "..110......011..",
    "....00111100....", ".....133331.....", ".....130031.....", ".....130031.....",
    ".....133331.....", "....00111100....", "..110...4..011..", ".1201...4..1201.",
    ".1001...4..1001.", "..11..1111..11..", "......1201......", "......1111......",
};

constexpr IconResource kIcons[] = {
    {IDR_MAINFRAME, kIconPalette, {32, kIcon32}, {16, kIcon16}, kKalvexIconSvg},
};

constexpr ResourceTable kTable{
    .dialogs = kDialogs,
    .strings = kStrings,
    .icons = kIcons,
    .version = {kKalvexVersion, kKalvexVersion, "Kalvex pendulum"},
    .desktopId = kKalvexDesktopId,
};

}  // namespace

const ResourceTable& KalvexResources() {
    return kTable;
}
