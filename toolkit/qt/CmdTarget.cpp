#include "CmdTarget.h"

#include "Wnd.h"

namespace {

template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
// Aggregates deduce their arguments in C++20, but not every compiler of the language's version
// does yet (clang 14).
template <class... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

bool Matches(const MessageMapEntry& entry, UINT message, UINT code, UINT id) {
    if (entry.message != message) {
        return false;
    }
    return message != WM_COMMAND || (entry.code == code && entry.id == id);
}

}  // namespace

const MessageMap& CCmdTarget::GetMessageMap() const {
    static const MessageMap root;
    return root;
}

BOOL CCmdTarget::OnCmdMsg(UINT id, UINT code) {
    const MessageMapEntry* entry = FindEntry(WM_COMMAND, code, id);
    if (entry == nullptr) {
        return FALSE;
    }
    Invoke(*entry, MAKEWPARAM(id, code), 0);
    return TRUE;
}

bool CCmdTarget::HandlesCommand(UINT id, UINT code) const {
    return FindEntry(WM_COMMAND, code, id) != nullptr;
}

const MessageMapEntry* CCmdTarget::FindEntry(UINT message, UINT code, UINT id) const {
    for (const MessageMap* map = &GetMessageMap(); map != nullptr; map = map->base) {
        for (const MessageMapEntry& entry : map->entries) {
            if (Matches(entry, message, code, id)) {
                return &entry;
            }
        }
    }
    return nullptr;
}

LRESULT CCmdTarget::Invoke(const MessageMapEntry& entry, WPARAM wParam, LPARAM lParam) {
    return std::visit(Overloaded{
                          [this](CommandHandler handler) -> LRESULT {
                              (this->*handler)();
                              return 0;
                          },
                          [this, wParam, lParam](SysCommandHandler handler) -> LRESULT {
                              (this->*handler)(static_cast<UINT>(wParam), lParam);
                              return 0;
                          },
                          [this, wParam, lParam](ScrollHandler handler) -> LRESULT {
                              CWnd* source = CWnd::FromHandle(reinterpret_cast<HWND>(lParam));
                              (this->*handler)(LOWORD(wParam), HIWORD(wParam), source);
                              return 0;
                          },
                          [this](IconHandler handler) -> LRESULT {
                              return reinterpret_cast<LRESULT>((this->*handler)());
                          },
                          [this, wParam](FlagHandler handler) -> LRESULT {
                              (this->*handler)(wParam != 0 ? TRUE : FALSE);
                              return 0;
                          },
                      },
                      entry.handler);
}
