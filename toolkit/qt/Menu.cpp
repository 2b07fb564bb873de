#include "Menu.h"

#include <QAction>
#include <QMenu>

namespace {

constexpr UINT kNoItem = 0xFFFFFFFFu;

}  // namespace

CMenu::CMenu() : m_pMenu(std::make_unique<QMenu>()) {}

CMenu::~CMenu() = default;

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, const char* text) {
    if ((flags & MF_SEPARATOR) != 0) {
        m_pMenu->addSeparator();
        return TRUE;
    }
    QAction* action = m_pMenu->addAction(QString::fromUtf8(text != nullptr ? text : ""));
    action->setData(QVariant::fromValue(static_cast<qulonglong>(id)));
    return TRUE;
}

int CMenu::GetMenuItemCount() const {
    return static_cast<int>(m_pMenu->actions().size());
}

UINT CMenu::GetMenuItemID(int position) const {
    const QList<QAction*> actions = m_pMenu->actions();
    if (position < 0 || position >= actions.size()) {
        return kNoItem;
    }
    const QAction* action = actions[position];
    return action->isSeparator() ? 0 : static_cast<UINT>(action->data().toULongLong());
}

std::string CMenu::GetMenuString(int position) const {
    const QList<QAction*> actions = m_pMenu->actions();
    if (position < 0 || position >= actions.size()) {
        return {};
    }
    return actions[position]->text().toStdString();
}

UINT CMenu::TrackPopupMenu(int screenX, int screenY) {
    const QAction* chosen = m_pMenu->exec(QPoint(screenX, screenY));
    if (chosen == nullptr || chosen->isSeparator()) {
        return 0;
    }
    return static_cast<UINT>(chosen->data().toULongLong());
}
