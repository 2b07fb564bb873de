#pragma once

// The monkey's one connection to the private X server: input through XTEST, the program's
// windows, the clipboard and the pings all go through it, so that the server handles them in
// the order they were sent (a ping sent after a click reaches the program after the click).
//
// One thread. Listeners hear every event the connection reads while Serve waits.

#include <xcb/xcb.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

class CXConnection {
public:
    using Clock = std::chrono::steady_clock;
    using Listener = std::function<void(const xcb_generic_event_t&)>;

    // Connects to `display` (":5"); Valid() tells whether that and XTEST worked.
    explicit CXConnection(const std::string& display);
    ~CXConnection();
    CXConnection(const CXConnection&) = delete;
    CXConnection& operator=(const CXConnection&) = delete;

    bool Valid() const { return m_bValid; }
    xcb_connection_t* Get() const { return m_connection; }
    xcb_window_t Root() const { return m_root; }
    xcb_atom_t Atom(const char* name);

    void Listen(Listener listener) { m_listeners.push_back(std::move(listener)); }
    // Reads and hands out events until `done` holds or `until` has come; returns `done()`.
    bool Serve(
        Clock::time_point until, const std::function<bool()>& done = [] { return false; });
    // Sends what is queued and waits until the server has handled it.
    void Sync();

private:
    void Dispatch();

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    bool m_bValid = false;
    std::vector<Listener> m_listeners;
};
