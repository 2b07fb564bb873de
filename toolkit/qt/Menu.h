#pragma once

// Menus: the window menu of a dialog (its system menu in the classic toolkit), which the dialog
// shows as its context menu.
//
// Implements: CMenu with AppendMenu (separators and string items whose '&' marks the mnemonic,
// as in Qt), the items' ids and texts, and TrackPopupMenu, which shows the menu and tells which
// item was chosen. User-interface thread only.

#include <memory>
#include <string>

#include "MessageMap.h"

class QMenu;

class CMenu {
public:
    CMenu();
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // MF_SEPARATOR: a separator (id and text unused); MF_STRING: an item with command `id`.
    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, const char* text = nullptr);
    BOOL AppendMenu(UINT flags, UINT_PTR id, const std::string& text) {
        return AppendMenu(flags, id, text.c_str());
    }

    int GetMenuItemCount() const;
    // The command of the item at `position`; 0 for a separator, 0xFFFFFFFF past the end.
    UINT GetMenuItemID(int position) const;
    // The text of the item at `position`, with its '&'; empty for a separator.
    std::string GetMenuString(int position) const;

    // Shows the menu at the screen point and waits until it closes; the chosen item's command,
    // or 0 when the menu was closed without a choice.
    UINT TrackPopupMenu(int screenX, int screenY);

    // The Qt menu behind it, for tests that drive it.
    QMenu* GetQMenu() const { return m_pMenu.get(); }

private:
    std::unique_ptr<QMenu> m_pMenu;
};
