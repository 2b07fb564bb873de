#pragma once

// What the program shows on the screen at one moment, as the X server and the window manager
// tell it: its windows, what kind each is (by title and window type), where they are, and which
// one has the focus. The monkey chooses its next action from it.

#include <xcb/xcb.h>

#include <QRect>
#include <string>
#include <vector>

enum class WindowKind {
    Laboratory,  // the main dialog
    Journal,     // the lab journal's window
    About,
    Handbook,    // the help window
    MessageBox,  // the program's message boxes and the journal's questions
    FileDialog,  // any other dialog: file dialogs, and what the monkey does not know
    Menu,        // a popup: the window menu, a drop-down list
    ToolTip,
};

const char* NameOf(WindowKind kind);

struct CSceneWindow {
    xcb_window_t id = 0;
    WindowKind kind = WindowKind::FileDialog;
    std::string title;
    QRect client;   // screen pixels
    QRect frame;    // with the window manager's frame; the client's for a popup
    QRect visible;  // the client area's part on the screen, where the pointer can go
};

struct CScene {
    std::vector<CSceneWindow> windows;
    xcb_window_t active = 0;  // the window with the focus, as the window manager says

    // The first window of `kind`, nullptr if none is shown.
    const CSceneWindow* Find(WindowKind kind) const;
    // Where input goes: an open popup, else the focused window of the program, else the
    // laboratory; nullptr when the program shows nothing.
    const CSceneWindow* Top() const;
    // "Laboratory, Journal*, ToolTip": the kinds shown, the focused one starred.
    std::string Summary() const;
    bool operator==(const CScene& other) const;
};
