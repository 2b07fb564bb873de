#pragma once

// Mouse clicks through an X server, as a user's reach the program: the XTest extension moves the
// pointer and presses and releases the left button, and the server sends the events to whichever
// window lies under the pointer. A connection of its own, so that another thread than the
// program's may click; one thread at a time.

#include <xcb/xcb.h>

#include <string>

class CXClicker {
public:
    // Connects to `display` (":1"); Valid() tells whether that and the extension worked.
    explicit CXClicker(const std::string& display);
    ~CXClicker();
    CXClicker(const CXClicker&) = delete;
    CXClicker& operator=(const CXClicker&) = delete;

    bool Valid() const { return m_bValid; }
    // Moves the pointer to (x, y) of the screen and clicks there; the requests are sent before
    // it returns.
    void Click(int x, int y);

private:
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    bool m_bValid = false;
};
