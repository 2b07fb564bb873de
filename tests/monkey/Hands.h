#pragma once

// A user's hands on the private X server: the pointer and the keyboard through XTEST, so that
// the server delivers the events to whichever window lies under the pointer or has the focus,
// as it does a person's. Keys are named by their keysyms (X11/keysymdef.h); characters of
// printed ASCII are their own keysyms. The requests are queued on the connection; whoever waits
// next sends them.
//
// One thread, the connection's.

#include <QPoint>
#include <cstdint>
#include <vector>

class CXConnection;

namespace keysym {
inline constexpr std::uint32_t kBackSpace = 0xff08;
inline constexpr std::uint32_t kTab = 0xff09;
inline constexpr std::uint32_t kReturn = 0xff0d;
inline constexpr std::uint32_t kEscape = 0xff1b;
inline constexpr std::uint32_t kHome = 0xff50;
inline constexpr std::uint32_t kLeft = 0xff51;
inline constexpr std::uint32_t kUp = 0xff52;
inline constexpr std::uint32_t kRight = 0xff53;
inline constexpr std::uint32_t kDown = 0xff54;
inline constexpr std::uint32_t kPageUp = 0xff55;
inline constexpr std::uint32_t kPageDown = 0xff56;
inline constexpr std::uint32_t kEnd = 0xff57;
inline constexpr std::uint32_t kMenu = 0xff67;
inline constexpr std::uint32_t kF1 = 0xffbe;
inline constexpr std::uint32_t kF4 = 0xffc1;
inline constexpr std::uint32_t kF10 = 0xffc7;
inline constexpr std::uint32_t kShift = 0xffe1;
inline constexpr std::uint32_t kControl = 0xffe3;
inline constexpr std::uint32_t kAlt = 0xffe9;
inline constexpr std::uint32_t kDelete = 0xffff;
}  // namespace keysym

class CHands {
public:
    static constexpr std::uint8_t kLeftButton = 1;
    static constexpr std::uint8_t kRightButton = 3;

    // Reads the server's keyboard map once.
    explicit CHands(CXConnection& connection);

    void MoveTo(QPoint screen);
    void Button(std::uint8_t button, bool down);
    // False, and nothing sent, for a key the keyboard map lacks. A character that the map has
    // only on its shifted level is sent with Shift held.
    bool Key(std::uint32_t symbol, bool down);
    // Presses `modifiers` in order, taps `symbol`, lets go in reverse order.
    bool Tap(std::uint32_t symbol, const std::vector<std::uint32_t>& modifiers = {});
    bool HasKey(std::uint32_t symbol) const;
    // The pointer's place as the monkey last put it.
    QPoint Pointer() const { return m_pointer; }

private:
    struct KeyPlace {
        std::uint8_t code = 0;
        bool shifted = false;
    };
    KeyPlace Find(std::uint32_t symbol) const;
    void Send(std::uint8_t type, std::uint8_t detail);

    CXConnection& m_connection;
    std::uint8_t m_firstKeycode = 0;
    std::uint8_t m_symbolsPerCode = 0;
    std::vector<std::uint32_t> m_map;  // keysyms, m_symbolsPerCode for each code from the first
    QPoint m_pointer;
};
