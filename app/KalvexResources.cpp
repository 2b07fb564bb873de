#include "KalvexResources.h"

#include "KalvexDesktop.h"
#include "KalvexVersion.h"
#include "MessageBox.h"
#include "Messages.h"
#include "Resource.h"
#include "Translatable.h"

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

// Every text is the English original, the key of its translation: the dialog shows a
// translation only where it fits the control's box (ControlFactory.h).
constexpr DialogItem kMainItems[] = {
    {K::DefPushButton, IDOK, Translatable("CKalvexDlg", "OK"), 531, 7, 50, 14, kFocusable},
    //: Closes the laboratory, as the close box does.
    {K::PushButton, IDCANCEL, Translatable("CKalvexDlg", "Cancel"), 531, 23, 50, 14, kFocusable},
    //: Opens the handbook; & marks the Alt key's letter.
    {K::PushButton, static_cast<int>(ID_HELP), Translatable("CKalvexDlg", "&Help"), 531, 40, 50, 14,
     kFocusable},
    //: Starts the fall of the cargo and the stopwatch; in capitals on the apparatus's panel.
    {K::PushButton, IDC_START, Translatable("CKalvexDlg", "START"), 531, 94, 50, 14, kFocusable},
    //: Above the field of the height of the fall h; "sm" stands for centimetres (cm). A label of
    //: 27 pixels: keep it as short as "h, cm".
    {K::Label, IDC_STATIC, Translatable("CKalvexDlg", "h, sm"), 542, 127, 18, 8, kStatic},
    {K::Edit, IDC_HEIGHT, "", 541, 140, 40, 14, kEdit},
    //: Stops the fall and the stopwatch; in capitals on the apparatus's panel.
    {K::PushButton, IDC_STOP, Translatable("CKalvexDlg", "STOP"), 531, 110, 50, 14, kFocusable},
    //: Above the stopwatch's field: the time of the fall in seconds.
    {K::Label, IDC_STATIC, Translatable("CKalvexDlg", "time, s"), 545, 162, 36, 12, kStatic},
    {K::Edit, IDC_TIME, "", 523, 174, 58, 14, kEdit},
    {K::Slider, IDC_SLIDER, "", 481, 340, 100, 15, kSlider},
    //: Above the slider that sets R, the distance of the four rod weights from the axis.
    {K::Label, IDC_STATIC, Translatable("CKalvexDlg", "Set the R value using the slider"), 477, 329,
     104, 8, kStatic},
    {K::Edit, IDC_RADIUS, "", 520, 373, 40, 14, kEdit},
    //: Above the field of R in metres, the distance of the rod weights from the axis.
    {K::Label, IDC_STATIC, Translatable("CKalvexDlg", "R, m"), 529, 361, 16, 8, kStatic},
    //: Title of the group of the five slotted weights that hang on the thread.
    {K::GroupBox, IDC_STATIC, Translatable("CKalvexDlg", "Set of cargoes"), 528, 193, 53, 77,
     kStatic},
    //: A slotted weight of 20 g hung on the thread.
    {K::CheckBox, IDC_CARGO20, Translatable("CKalvexDlg", "20 grams"), 531, 206, 45, 10,
     kFocusable},
    {K::CheckBox, IDC_CARGO30, Translatable("CKalvexDlg", "30 grams"), 531, 220, 45, 10,
     kFocusable},
    {K::CheckBox, IDC_CARGO40, Translatable("CKalvexDlg", "40 grams"), 531, 233, 45, 10,
     kFocusable},
    {K::CheckBox, IDC_CARGO50, Translatable("CKalvexDlg", "50 grams"), 531, 246, 45, 10,
     kFocusable},
    {K::CheckBox, IDC_CARGO60, Translatable("CKalvexDlg", "60 grams"), 531, 258, 45, 10,
     kFocusable},
    {K::Edit, IDC_MASS, "", 534, 289, 40, 14, kEdit},
    //: Above the field of the total mass of the weights on the thread, in kilograms.
    {K::Label, IDC_STATIC, Translatable("CKalvexDlg", "General cargoes massa, kg"), 482, 276, 89, 8,
     kStatic},
    //: Title of the group of the two steps of the pulley that the thread is wound on.
    {K::GroupBox, IDC_STATIC, Translatable("CKalvexDlg", "The choice of the pulley"), 377, 337, 91,
     50, kStatic},
    //: The pulley's small step, radius 0.02 m.
    {K::RadioButton, IDC_SMALL_PULLEY, Translatable("CKalvexDlg", "Small pulley"), 380, 347, 53, 10,
     kFirstRadio},
    //: The pulley's big step, radius 0.04 m.
    {K::RadioButton, IDC_BIG_PULLEY, Translatable("CKalvexDlg", "Big pulley"), 379, 361, 46, 10,
     kStatic},
    //: Puts the cross, the pulley and the cargo back to the start of a fall.
    {K::PushButton, IDC_NEW_EXPERIMENT, Translatable("CKalvexDlg", "New experiment"), 517, 76, 64,
     14, kAfterRadios},
};

constexpr DialogItem kAboutItems[] = {
    {K::Icon, IDC_STATIC, "", 11, 17, 20, 20, kStatic, IDR_MAINFRAME},
    {K::Label, IDC_STATIC, Translatable("CAboutDlg", "Kalvex Version 1.0"), 40, 10, 119, 8,
     kStatic | SS_NOPREFIX},
    //: What the program is, under its name and version.
    {K::Label, IDC_STATIC, Translatable("CAboutDlg", "Rotational dynamics lab"), 40, 25, 119, 8,
     kStatic},
    {K::DefPushButton, IDOK, Translatable("CAboutDlg", "OK"), 178, 7, 32, 14, kFocusable},
};

constexpr DialogTemplate kDialogs[] = {
    //: The About box's title.
    {IDD_ABOUTBOX, Translatable("CAboutDlg", "About Kalvex"), 217, 55, kFontName, kFontPointSize,
     kDialogStyle, 0, kAboutItems, "CAboutDlg"},
    //: The laboratory's title: the program's name, as the desktop's menu shows it.
    {IDD_KALVEX_DIALOG, Translatable("CKalvexDlg", "Kalvex pendulum"), 588, 394, kFontName,
     kFontPointSize, kDialogStyle, WS_EX_APPWINDOW, kMainItems, "CKalvexDlg"},
};

constexpr StringResource kStrings[] = {
    //: The window menu's entry that opens the About box; & marks the letter that chooses it.
    {IDS_ABOUTBOX, Translatable("CKalvexDlg", "&About Kalvex..."), "CKalvexDlg"},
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
