/*
 * Turns pointer moves, button changes and keysyms into XTEST events on one X connection. The
 * constructor copies the server's keyboard map once, so a layout changed later is not seen. Key
 * calls look their keysym up in that copy and queue the keycode found there. If the map could not
 * be read, m_symbolsPerCode stays 0 and key lookups fail, while the pointer and the buttons still
 * work.
 */
#include "Hands.h"

#include <xcb/xtest.h>

#include <cstdlib>
#include <memory>

#include "XConnection.h"

CHands::CHands(CXConnection& connection) : m_connection(connection) {
    const xcb_setup_t* setup = xcb_get_setup(connection.Get());
    m_firstKeycode = setup->min_keycode;
    // Both ends belong to the range: codes 8 to 255 make 248, which still fits the byte.
    const auto count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> reply(
        xcb_get_keyboard_mapping_reply(
            connection.Get(), xcb_get_keyboard_mapping(connection.Get(), m_firstKeycode, count),
            nullptr),
        &std::free);
    if (reply == nullptr) {
        return;
    }
    m_symbolsPerCode = reply->keysyms_per_keycode;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(reply.get());
    m_map.assign(symbols, symbols + xcb_get_keyboard_mapping_keysyms_length(reply.get()));
}

void CHands::MoveTo(QPoint screen) {
    m_pointer = screen;
    xcb_test_fake_input(m_connection.Get(), XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME,
                        m_connection.Root(), static_cast<std::int16_t>(screen.x()),
                        static_cast<std::int16_t>(screen.y()), 0);
}

void CHands::Button(std::uint8_t button, bool down) {
    Send(down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, button);
}

bool CHands::Key(std::uint32_t symbol, bool down) {
    const KeyPlace place = Find(symbol);
    if (place.code == 0) {
        return false;
    }
    // Shift goes down before the key and up after it, so that the server reads the key at its
    // second level.
    const KeyPlace shift = Find(keysym::kShift);
    if (place.shifted && down) {
        Send(XCB_KEY_PRESS, shift.code);
    }
    Send(down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, place.code);
    if (place.shifted && !down) {
        Send(XCB_KEY_RELEASE, shift.code);
    }
    return true;
}

bool CHands::Tap(std::uint32_t symbol, const std::vector<std::uint32_t>& modifiers) {
    // Tested before any modifier goes down, so a symbol the map lacks presses nothing at all.
    if (!HasKey(symbol)) {
        return false;
    }
    for (const std::uint32_t modifier : modifiers) {
        Key(modifier, true);
    }
    Key(symbol, true);
    Key(symbol, false);
    for (auto modifier = modifiers.rbegin(); modifier != modifiers.rend(); ++modifier) {
        Key(*modifier, false);
    }
    return true;
}

bool CHands::HasKey(std::uint32_t symbol) const {
    return Find(symbol).code != 0;
}

// The first level of a code is its plain symbol, the second its shifted one.
CHands::KeyPlace CHands::Find(std::uint32_t symbol) const {
    if (m_symbolsPerCode == 0) {
        return {};
    }
    // With first code 8 and 7 symbols per code, i = 15 is code 10, level 1, so shifted. Higher
    // levels are passed over, since Shift alone does not reach them. The lowest code wins when
    // several carry the symbol.
    for (std::size_t i = 0; i < m_map.size(); ++i) {
        const std::size_t level = i % m_symbolsPerCode;
        if (level < 2 && m_map[i] == symbol) {
            return {static_cast<std::uint8_t>(m_firstKeycode + i / m_symbolsPerCode), level == 1};
        }
    }
    return {};
}

void CHands::Send(std::uint8_t type, std::uint8_t detail) {
    xcb_test_fake_input(m_connection.Get(), type, detail, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}
