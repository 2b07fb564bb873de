#include "DisplayFence.h"

// The reply of one request, found by its sequence number, is in the protocol library's extension
// interface.
#include <xcb/xcbext.h>

#include <QGuiApplication>
#include <cstdlib>

CDisplayFence::CDisplayFence() {
    if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        m_connection = x11->connection();
    }
}

CDisplayFence::~CDisplayFence() {
    if (m_bSet) {
        xcb_discard_reply(m_connection, m_nRequest);
    }
}

// The cheapest request that the server answers: where the keyboard focus is.
void CDisplayFence::Set() {
    if (m_connection == nullptr) {
        return;
    }
    if (m_bSet) {
        xcb_discard_reply(m_connection, m_nRequest);
    }
    m_nRequest = xcb_get_input_focus(m_connection).sequence;
    m_bSet = true;
    xcb_flush(m_connection);
}

bool CDisplayFence::Passed() {
    if (!m_bSet) {
        return true;
    }
    void* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    if (xcb_poll_for_reply(m_connection, m_nRequest, &reply, &error) == 0) {
        return false;
    }
    std::free(reply);
    std::free(error);
    m_bSet = false;
    return true;
}
