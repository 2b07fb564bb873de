#pragma once

// A mark in the stream of requests to the X server, passed once the server has handled every
// request sent before it.
//
// Implements: CDisplayFence. A window's pixels go to the X server through shared memory: the
// server reads them from there while it handles the request that puts them, some time after the
// request was sent, so a program that writes those pixels again must know that the server has
// handled it. Qt finds out by a round trip to the server, which waits for its answer; the fence
// asks its question right after the request instead and only looks for the answer next time, by
// when it has long come, so that nothing waits. Without Qt's X platform (the offscreen platform,
// Wayland) nothing is put through shared memory and the fence is always passed.
//
// Threads: the user-interface thread, on Qt's connection to the X server; Qt's own thread that
// reads the connection takes the answer in, and the fence finds it there.

#include <xcb/xcb.h>

class CDisplayFence {
public:
    CDisplayFence();
    ~CDisplayFence();
    CDisplayFence(const CDisplayFence&) = delete;
    CDisplayFence& operator=(const CDisplayFence&) = delete;

    // Sets the fence after the requests sent so far, and sends them.
    void Set();
    // Whether the server has handled every request sent before the fence was last set (true if
    // it never was); never waits.
    bool Passed();

private:
    xcb_connection_t* m_connection = nullptr;  // Qt's, on its X platform
    unsigned int m_nRequest = 0;               // the sequence number of the fence's question
    bool m_bSet = false;                       // its answer has not been seen yet
};
