#include "XConnection.h"

#include <poll.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

CXConnection::CXConnection(const std::string& display) {
    m_connection = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(m_connection) != 0) {
        return;
    }
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    std::unique_ptr<xcb_test_get_version_reply_t, decltype(&std::free)> version(
        xcb_test_get_version_reply(m_connection, xcb_test_get_version(m_connection, 2, 2), nullptr),
        &std::free);
    // The root's structure events: Qt sends its answers to pings to the root window for those
    // who listen to them (and for the window manager, which redirects its children's).
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    m_bValid = version != nullptr;
}

CXConnection::~CXConnection() {
    xcb_disconnect(m_connection);
}

xcb_atom_t CXConnection::Atom(const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            m_connection,
            xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool CXConnection::Serve(Clock::time_point until, const std::function<bool()>& done) {
    xcb_flush(m_connection);
    Dispatch();
    while (!done()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(m_connection) != 0) {
            return done();
        }
        pollfd readable{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        poll(&readable, 1, static_cast<int>(std::min<long long>(left.count(), 50)));
        Dispatch();
    }
    return true;
}

void CXConnection::Sync() {
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    Dispatch();
}

void CXConnection::Dispatch() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        for (const Listener& listener : m_listeners) {
            listener(*event);
        }
        std::free(event);
    }
}
