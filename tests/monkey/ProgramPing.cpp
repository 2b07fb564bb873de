/*
 * Sends numbered pings to the followed window and notes, from the connection's events, the last
 * number answered and whether the window was destroyed. Nothing here waits: the state changes only
 * while the connection is served.
 */
#include "ProgramPing.h"

#include "XConnection.h"

CProgramPing::CProgramPing(CXConnection& connection)
    : m_connection(connection),
      m_protocols(connection.Atom("WM_PROTOCOLS")),
      m_ping(connection.Atom("_NET_WM_PING")) {
    // The listener holds this object's address, so the object must stay in place while the
    // connection serves events.
    connection.Listen([this](const xcb_generic_event_t& event) { Handle(event); });
}

// Its destruction tells that no answer will come.
void CProgramPing::Follow(xcb_window_t window) {
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection.Get(), window, XCB_CW_EVENT_MASK, &mask);
    m_window = window;
    m_bGone = false;
}

void CProgramPing::Send() {
    const xcb_window_t window = m_window;
    xcb_client_message_event_t ping{};
    ping.response_type = XCB_CLIENT_MESSAGE;
    ping.format = 32;
    ping.window = window;
    ping.type = m_protocols;
    ping.data.data32[0] = m_ping;
    // From here Answered() is false until this very number returns; a late answer to ping 4 does
    // not pass for one to ping 5.
    ping.data.data32[1] = ++m_nSent;
    ping.data.data32[2] = window;
    xcb_send_event(m_connection.Get(), 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&ping));
    xcb_flush(m_connection.Get());
}

void CProgramPing::Handle(const xcb_generic_event_t& event) {
    // The top bit marks an event sent by another client, as ping answers are: 0xA1 becomes 0x21, a
    // client message.
    const std::uint8_t type = event.response_type & 0x7F;
    if (type == XCB_DESTROY_NOTIFY) {
        const auto& destroyed = reinterpret_cast<const xcb_destroy_notify_event_t&>(event);
        m_bGone = m_bGone || destroyed.window == m_window;
        return;
    }
    if (type != XCB_CLIENT_MESSAGE) {
        return;
    }
    const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
    // An answer is the ping itself sent back to the root window, with the pinged window still in
    // its third field.
    if (message.type == m_protocols && message.data.data32[0] == m_ping &&
        message.window == m_connection.Root() && message.data.data32[2] == m_window) {
        m_nAnswered = message.data.data32[1];
    }
}
