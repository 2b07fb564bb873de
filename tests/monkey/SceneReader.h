#pragma once

// Reads the program's scene from the X server: the windows that the window manager manages
// (its client list), and the popups that it does not (override-redirect windows: menus, tool
// tips), each the program's by its _NET_WM_PID.
//
// One thread, the connection's.

#include <sys/types.h>
#include <xcb/xcb.h>

#include <optional>
#include <string>
#include <vector>

#include "Scene.h"

class CXConnection;

class CSceneReader {
public:
    explicit CSceneReader(CXConnection& connection);

    CScene Read(pid_t program);

private:
    std::optional<CSceneWindow> Managed(xcb_window_t window, pid_t program);
    std::optional<CSceneWindow> Popup(xcb_window_t window, pid_t program);
    std::vector<std::uint32_t> Cardinals(xcb_window_t window, xcb_atom_t property, xcb_atom_t type);
    std::string Title(xcb_window_t window);
    std::optional<QRect> ScreenRect(xcb_window_t window);
    WindowKind KindOf(const std::string& title, xcb_atom_t type) const;

    CXConnection& m_connection;
    xcb_atom_t m_clientList;
    xcb_atom_t m_activeWindow;
    xcb_atom_t m_pid;
    xcb_atom_t m_name;
    xcb_atom_t m_utf8;
    xcb_atom_t m_type;
    xcb_atom_t m_frameExtents;
    xcb_atom_t m_normal;
    xcb_atom_t m_toolTip;
};
