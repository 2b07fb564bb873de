#pragma once

// Knowing that the program has handled the monkey's input: a _NET_WM_PING sent to its window,
// on the connection that sent the input, reaches it after the input, and Qt answers on its
// user-interface thread once it has handled what came before, so the answer means the clicks
// and keys before the ping have had their effect. (A window manager asks the same to tell
// whether a program hangs.)
//
// One thread, the connection's.

#include <xcb/xcb.h>

#include <cstdint>

class CXConnection;

class CProgramPing {
public:
    explicit CProgramPing(CXConnection& connection);

    // Pings go to `window` from now on, a new start's main window. (A new client of the server
    // may well get the ids of one that went, so the window is named anew at each start.)
    void Follow(xcb_window_t window);
    // Sends a ping; Answered() turns true when its answer comes.
    void Send();
    bool Answered() const { return m_nAnswered == m_nSent; }
    // The window was destroyed since Follow: no answer can come.
    bool WindowGone() const { return m_bGone; }

private:
    void Handle(const xcb_generic_event_t& event);

    CXConnection& m_connection;
    xcb_atom_t m_protocols;
    xcb_atom_t m_ping;
    xcb_window_t m_window = 0;
    std::uint32_t m_nSent = 0;      // the number of the last ping, in its timestamp field
    std::uint32_t m_nAnswered = 0;  // of the last answer heard
    bool m_bGone = false;
};
