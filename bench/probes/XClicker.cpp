/*
 * Opens an xcb connection and turns a click into three faked input requests, flushed together.
 * Click relies on the root window that the constructor finds, so check Valid() first.
 */
#include "XClicker.h"

#include <xcb/xtest.h>

#include <cstdlib>

CXClicker::CXClicker(const std::string& display) {
    m_connection = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(m_connection) != 0) {
        return;
    }
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    xcb_test_get_version_reply_t* version =
        xcb_test_get_version_reply(m_connection, xcb_test_get_version(m_connection, 2, 2), nullptr);
    m_bValid = version != nullptr;
    // xcb hands the reply over as malloc memory; free also accepts the null of a failed query.
    std::free(version);
}

CXClicker::~CXClicker() {
    xcb_disconnect(m_connection);
}

void CXClicker::Click(int x, int y) {
    const auto rootX = static_cast<int16_t>(x);
    const auto rootY = static_cast<int16_t>(y);
    // Detail 0 makes the motion absolute on m_root; the button events then act where it left the
    // pointer.
    xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, rootX, rootY,
                        0);
    xcb_test_fake_input(m_connection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, m_root, 0, 0, 0);
    xcb_test_fake_input(m_connection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, m_root, 0, 0, 0);
    xcb_flush(m_connection);
}
