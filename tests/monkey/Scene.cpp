/*
 * Answers questions about one snapshot of the program's windows: which window of a kind is shown,
 * which one takes input, how to write the scene as text, and whether two snapshots agree. The
 * lookups return pointers into the scene's own vector, so they hold only while that scene lives
 * and its window list is unchanged.
 */
#include "Scene.h"

const char* NameOf(WindowKind kind) {
    switch (kind) {
        case WindowKind::Laboratory:
            return "laboratory";
        case WindowKind::Journal:
            return "journal";
        case WindowKind::About:
            return "About box";
        case WindowKind::Handbook:
            return "handbook";
        case WindowKind::MessageBox:
            return "message box";
        case WindowKind::FileDialog:
            return "dialog";
        case WindowKind::Menu:
            return "menu";
        case WindowKind::ToolTip:
            return "tool tip";
    }
    return "?";
}

const CSceneWindow* CScene::Find(WindowKind kind) const {
    for (const CSceneWindow& window : windows) {
        if (window.kind == kind) {
            return &window;
        }
    }
    return nullptr;
}

// An open menu wins over the focus. If no listed window has the active id, for instance because it
// is 0, the laboratory stands in.
const CSceneWindow* CScene::Top() const {
    if (const CSceneWindow* menu = Find(WindowKind::Menu)) {
        return menu;
    }
    for (const CSceneWindow& window : windows) {
        if (window.id == active) {
            return &window;
        }
    }
    return Find(WindowKind::Laboratory);
}

std::string CScene::Summary() const {
    std::string text;
    for (const CSceneWindow& window : windows) {
        text += (text.empty() ? "" : ", ") + std::string(NameOf(window.kind));
        if (window.id == active) {
            text += '*';
        }
    }
    return text.empty() ? "nothing" : text;
}

// The order of the windows counts, while kind and visible are not compared.
bool CScene::operator==(const CScene& other) const {
    if (active != other.active || windows.size() != other.windows.size()) {
        return false;
    }
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const CSceneWindow& a = windows[i];
        const CSceneWindow& b = other.windows[i];
        if (a.id != b.id || a.title != b.title || a.client != b.client || a.frame != b.frame) {
            return false;
        }
    }
    return true;
}
