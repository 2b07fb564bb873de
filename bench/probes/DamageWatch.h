#pragma once

// What an X server puts on the screen for a program's window, seen from the server's side with
// the DAMAGE extension: every rectangle of the window that a request changed (raw rectangles,
// not merged), with the server's time of the change, and the window's pixels as the server holds
// them. The watch sees every top-level window created after it started and picks the program's by
// its title once it first changes. One thread.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <chrono>
#include <string>
#include <vector>

class CDamageWatch {
public:
    using Clock = std::chrono::steady_clock;

    struct Damage {
        Clock::time_point seen;    // when the watch read it
        std::uint32_t serverTime;  // ms of the server's clock
        QRect area;                // of the window, pixels
    };

    // Connects to `display` and starts watching new top-level windows; Valid() tells whether
    // that and the extension worked.
    explicit CDamageWatch(const std::string& display);
    ~CDamageWatch();
    CDamageWatch(const CDamageWatch&) = delete;
    CDamageWatch& operator=(const CDamageWatch&) = delete;

    bool Valid() const { return m_bValid; }
    // Serves the server's events until a window titled `title` has changed for the first time;
    // false if that did not happen before `deadline`. The change is the first of Damages().
    bool WaitForWindow(const std::string& title, Clock::time_point deadline);
    // Serves the server's events until `deadline`, keeping the window's changes.
    void Collect(Clock::time_point deadline);
    // The window's changes kept so far, oldest first; Forget drops them.
    const std::vector<Damage>& Damages() const { return m_damages; }
    void Forget() { m_damages.clear(); }
    // The window's pixels now, in Format_RGB32; the changes the server made before taking them
    // are kept first.
    QImage Grab();
    // The window's top-left corner on the screen.
    QPoint Origin();
    QSize Size() const { return m_size; }

private:
    // Handles one event; `title` names the window looked for until it is found.
    void Handle(xcb_generic_event_t* event, const std::string& title);
    void Watch(xcb_window_t window);
    std::string TitleOf(xcb_window_t window);
    // Waits up to `deadline` for the connection to become readable, then handles what came.
    void Serve(Clock::time_point deadline, const std::string& title);

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    std::uint8_t m_firstDamageEvent = 0;
    bool m_bValid = false;
    xcb_window_t m_window = 0;  // the program's, once found
    QSize m_size;
    std::vector<Damage> m_damages;
};
