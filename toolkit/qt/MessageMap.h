#pragma once

// Message maps: static tables that route window messages and control notifications to member
// functions. A class's table names the base class's table, which is searched after it, so a
// derived class's entry wins over its base's.
//
// Implements: the message parameters (WPARAM, LPARAM, LRESULT), the four handler shapes, the
// entries and their typed builders (OnMessage, OnCommand), and the table of one class.

#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <variant>
#include <vector>

#include "DC.h"
#include "Messages.h"

class CCmdTarget;
class CWnd;

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using INT_PTR = std::intptr_t;
using DWORD_PTR = std::uintptr_t;

// WM_COMMAND carries the control id in the low word of WPARAM and the notification code in the
// high word; WM_HSCROLL carries the scroll code and the thumb position the same way.
constexpr WPARAM MAKEWPARAM(UINT low, UINT high) {
    return static_cast<WPARAM>((low & 0xFFFFu) | ((high & 0xFFFFu) << 16));
}
constexpr UINT LOWORD(WPARAM value) {
    return static_cast<UINT>(value & 0xFFFFu);
}
constexpr UINT HIWORD(WPARAM value) {
    return static_cast<UINT>((value >> 16) & 0xFFFFu);
}

// The handler shapes, as members of the root class. A derived class's handler is converted to
// one of these when its entry is built; it is always called on an object of that derived class.
using CommandHandler = void (CCmdTarget::*)();
using SysCommandHandler = void (CCmdTarget::*)(UINT id, LPARAM parameter);
using ScrollHandler = void (CCmdTarget::*)(UINT code, UINT position, CWnd* source);
using IconHandler = HICON (CCmdTarget::*)();
using FlagHandler = void (CCmdTarget::*)(BOOL flag);
using MessageHandler =
    std::variant<CommandHandler, SysCommandHandler, ScrollHandler, IconHandler, FlagHandler>;

struct MessageMapEntry {
    UINT message;
    UINT code;  // notification code; WM_COMMAND only, 0 otherwise
    UINT id;    // control or command id; WM_COMMAND only, 0 otherwise
    MessageHandler handler;
};

// The table of one class. Declared as a function-local static of the class's GetMessageMap:
//     static const MessageMap map{
//         CDialog::GetMessageMap(),
//         {
//             OnMessage<WM_PAINT>(&CMyDlg::OnPaint),
//             OnCommand(BN_CLICKED, IDC_START, &CMyDlg::OnStart),
//         },
//     };
struct MessageMap {
    // The root table: no entries, no base.
    MessageMap() = default;
    // A table whose own entries are searched before those of `baseMap`.
    MessageMap(const MessageMap& baseMap, std::initializer_list<MessageMapEntry> ownEntries)
        : base(&baseMap), entries(ownEntries) {}
    // Tables are named by their address (a derived table points at its base's), never copied.
    MessageMap(const MessageMap&) = delete;
    MessageMap& operator=(const MessageMap&) = delete;

    const MessageMap* const base = nullptr;  // searched after this table; nullptr at the root
    const std::vector<MessageMapEntry> entries{};
};

// The shape a handler of each window message has. A message without a shape here cannot be
// mapped: OnMessage does not compile for it.
template <UINT message>
struct HandlerShape;
template <>
struct HandlerShape<WM_DESTROY> {
    using Type = void();
};
template <>
struct HandlerShape<WM_PAINT> {
    using Type = void();
};
template <>
struct HandlerShape<WM_SYSCOMMAND> {
    using Type = void(UINT, LPARAM);
};
template <>
struct HandlerShape<WM_HSCROLL> {
    using Type = void(UINT, UINT, CWnd*);
};
template <>
struct HandlerShape<WM_QUERYDRAGICON> {
    using Type = HICON();
};
// WPARAM TRUE: the session ends, and the process with it, once the handler returns.
template <>
struct HandlerShape<WM_ENDSESSION> {
    using Type = void(BOOL);
};

// An entry for a window message: OnMessage<WM_PAINT>(&CMyDlg::OnPaint).
template <UINT message, class Target, class Shape>
MessageMapEntry OnMessage(Shape Target::*handler) {
    static_assert(std::is_base_of_v<CCmdTarget, Target>, "handlers are members of a CCmdTarget");
    static_assert(std::is_same_v<Shape, typename HandlerShape<message>::Type>,
                  "the handler does not have the shape of this message's handlers");
    return {message, 0, 0, static_cast<Shape CCmdTarget::*>(handler)};
}

// An entry for a notification from a control: OnCommand(BN_CLICKED, IDC_START, &CMyDlg::OnStart).
template <class Target>
MessageMapEntry OnCommand(UINT code, UINT id, void (Target::*handler)()) {
    static_assert(std::is_base_of_v<CCmdTarget, Target>, "handlers are members of a CCmdTarget");
    return {WM_COMMAND, code, id, static_cast<CommandHandler>(handler)};
}

// An entry for a command (a button's click or a menu item): OnCommand(ID_HELP, &CWinApp::OnHelp).
template <class Target>
MessageMapEntry OnCommand(UINT id, void (Target::*handler)()) {
    return OnCommand(BN_CLICKED, id, handler);
}
