#pragma once

// Resources as C++ data: dialog templates, string table entries, 16-colour icons with their
// scalable drawing, the version record and the program's desktop id. The program hands its table to
// the toolkit once at start-up (SetResourceTable); LoadString, LoadIcon and the dialogs built from
// templates read it.
//
// Implements: the resource script's dialog templates, string table, icons and version record.
// Texts are the English originals, marked for translation (Translatable.h) in a context of
// their own; the dialogs and LoadString show their translations (Translations.h).

#include <array>
#include <span>
#include <string_view>

#include "Pen.h"

// Window and control styles of the templates. The values are those of the classic window
// system, so a template reads as its resource script would.
constexpr unsigned WS_POPUP = 0x80000000u;
constexpr unsigned WS_VISIBLE = 0x10000000u;
constexpr unsigned WS_CAPTION = 0x00C00000u;
constexpr unsigned WS_BORDER = 0x00800000u;
constexpr unsigned WS_SYSMENU = 0x00080000u;
constexpr unsigned WS_GROUP = 0x00020000u;
constexpr unsigned WS_TABSTOP = 0x00010000u;
constexpr unsigned DS_MODALFRAME = 0x0080u;
constexpr unsigned WS_EX_APPWINDOW = 0x00040000u;  // in DialogTemplate::exStyle
constexpr unsigned ES_AUTOHSCROLL = 0x0080u;
constexpr unsigned SS_NOPREFIX = 0x0080u;
constexpr unsigned TBS_NOTICKS = 0x0010u;
constexpr unsigned TBS_BOTH = 0x0008u;

enum class ControlKind {
    DefPushButton,
    PushButton,
    Label,  // left-aligned static text
    Edit,
    Slider,  // horizontal track bar
    GroupBox,
    CheckBox,     // toggles its own mark
    RadioButton,  // sets its own mark and clears the others of its group
    Icon,         // static icon; `text` unused, `iconId` names the icon
};

// One control of a template. Position and size are in dialog units.
struct DialogItem {
    ControlKind kind;
    int id;  // -1 for controls without an id
    const char* text;
    int x;
    int y;
    int cx;
    int cy;
    unsigned style;
    int iconId = 0;
};

struct DialogTemplate {
    int id;
    const char* caption;
    int cx;  // dialog units
    int cy;
    const char* fontName;
    int fontPointSize;
    unsigned style;
    unsigned exStyle;
    std::span<const DialogItem> items;  // in template order, which is also the tab order
    // The translations' context of the caption and the controls' texts, as they are marked for
    // lupdate (Translatable.h); the texts themselves are the originals.
    const char* context = "";
};

struct StringResource {
    int id;
    const char* text;
    const char* context = "";  // of its translation, as for a dialog's texts
};

// One image of an icon: `size` rows of `size` characters, each a hexadecimal digit that indexes
// the 16-colour palette; the character '.' is transparent.
struct IconImageResource {
    int size;
    std::span<const char* const> rows;
};

struct IconResource {
    int id;
    std::array<COLORREF, 16> palette;
    IconImageResource large;  // 32 x 32
    IconImageResource small;  // 16 x 16
    // The same picture as an SVG document, which gives the sizes above 32 pixels (a window's icon
    // in a task switcher, say); empty for an icon of the two images alone.
    std::string_view scalable{};
};

struct VersionResource {
    std::array<int, 4> fileVersion;
    std::array<int, 4> productVersion;
    const char* productName;
};

struct ResourceTable {
    std::span<const DialogTemplate> dialogs;
    std::span<const StringResource> strings;
    std::span<const IconResource> icons;
    VersionResource version;
    // The program's id on the desktop, reverse-DNS: its desktop entry's name without ".desktop",
    // by which Wayland compositors and desktops tie its windows to the entry; empty for none.
    const char* desktopId = "";
};

// Installs the program's resources; call once before any dialog, string or icon is loaded.
void SetResourceTable(const ResourceTable& table);
// The installed table (an empty one before SetResourceTable).
const ResourceTable& GetResourceTable();

// The icon `id` of `table`, or nullptr when it has none.
const IconResource* FindIcon(const ResourceTable& table, int id);
