#pragma once

// The clipboard as another program fills it: the monkey owns the CLIPBOARD selection with a
// text and hands it to whoever asks (as UTF8_STRING, STRING or TEXT), until another client,
// the laboratory copying, takes the selection over. Requests are served while the connection
// waits, so every wait of the monkey serves a paste.
//
// One thread, the connection's.

#include <xcb/xcb.h>

#include <string>

class CXConnection;

class CClipboard {
public:
    explicit CClipboard(CXConnection& connection);
    ~CClipboard();
    CClipboard(const CClipboard&) = delete;
    CClipboard& operator=(const CClipboard&) = delete;

    // Takes the clipboard with `text` (UTF-8).
    void Offer(std::string text);

private:
    void Handle(const xcb_generic_event_t& event);
    void Answer(const xcb_selection_request_event_t& request);

    CXConnection& m_connection;
    xcb_window_t m_window = 0;  // the owner's window, never mapped
    xcb_atom_t m_clipboard;
    xcb_atom_t m_targets;
    xcb_atom_t m_utf8;
    xcb_atom_t m_text;
    std::string m_offered;
    bool m_bOwner = false;
};
