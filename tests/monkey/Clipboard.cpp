/*
 * Plays the owner's side of the X selection protocol. The constructor makes a window to own the
 * selection and listens to the connection; Offer stores a text and claims the selection. From then
 * on the class only reacts: Handle sorts the events, and Answer writes the text into a property of
 * the asking window and notifies it. The ownership flag ties these together, set by Offer and
 * dropped when another client takes over.
 */
#include "Clipboard.h"

#include "XConnection.h"

CClipboard::CClipboard(CXConnection& connection)
    : m_connection(connection),
      m_clipboard(connection.Atom("CLIPBOARD")),
      m_targets(connection.Atom("TARGETS")),
      m_utf8(connection.Atom("UTF8_STRING")),
      m_text(connection.Atom("TEXT")) {
    m_window = xcb_generate_id(connection.Get());
    xcb_create_window(connection.Get(), XCB_COPY_FROM_PARENT, m_window, connection.Root(), 0, 0, 1,
                      1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    // The listener holds `this`, so the object has to stay at one address while events are
    // delivered.
    connection.Listen([this](const xcb_generic_event_t& event) { Handle(event); });
}

CClipboard::~CClipboard() {
    // The X server gives up a selection whose owner window is destroyed, so this also ends the
    // ownership.
    xcb_destroy_window(m_connection.Get(), m_window);
}

void CClipboard::Offer(std::string text) {
    m_offered = std::move(text);
    xcb_set_selection_owner(m_connection.Get(), m_window, m_clipboard, XCB_CURRENT_TIME);
    m_bOwner = true;
}

void CClipboard::Handle(const xcb_generic_event_t& event) {
    // The top bit marks an event that came through SendEvent. Masking it makes 158 compare equal
    // to 30, a selection request.
    const std::uint8_t type = event.response_type & 0x7F;
    if (type == XCB_SELECTION_CLEAR) {
        m_bOwner = false;
    } else if (type == XCB_SELECTION_REQUEST) {
        Answer(reinterpret_cast<const xcb_selection_request_event_t&>(event));
    }
}

// A request for a target the monkey does not offer is refused with property None.
void CClipboard::Answer(const xcb_selection_request_event_t& request) {
    // Older clients may name no property; the convention is then to use the target atom as the
    // property.
    xcb_atom_t property = request.property == XCB_ATOM_NONE ? request.target : request.property;
    if (!m_bOwner || request.owner != m_window || request.selection != m_clipboard) {
        property = XCB_ATOM_NONE;
    } else if (request.target == m_targets) {
        const xcb_atom_t offered[] = {m_targets, m_utf8, XCB_ATOM_STRING, m_text};
        xcb_change_property(m_connection.Get(), XCB_PROP_MODE_REPLACE, request.requestor, property,
                            XCB_ATOM_ATOM, 32, 4, offered);
    } else if (request.target == m_utf8 || request.target == XCB_ATOM_STRING ||
               request.target == m_text) {
        // TEXT leaves the encoding to the owner, so the reply has to name the actual type,
        // UTF8_STRING. The other two targets are answered under their own name.
        const xcb_atom_t type = request.target == m_text ? m_utf8 : request.target;
        xcb_change_property(m_connection.Get(), XCB_PROP_MODE_REPLACE, request.requestor, property,
                            type, 8, static_cast<std::uint32_t>(m_offered.size()),
                            m_offered.data());
    } else {
        property = XCB_ATOM_NONE;
    }
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = property;
    xcb_send_event(m_connection.Get(), 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&notify));
    xcb_flush(m_connection.Get());
}
