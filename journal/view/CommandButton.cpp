/*
 * Makes command buttons and ties window-wide keys to them.
 */
#include "CommandButton.h"

#include <QAction>
#include <QPushButton>

QPushButton* MakeCommandButton(const QString& text, const QString& objectName,
                               const QString& toolTip) {
    // Created without a parent, so the caller has to give it an owner, for instance through a
    // layout.
    auto* button = new QPushButton(text);
    button->setObjectName(objectName);
    button->setToolTip(toolTip);
    button->setAutoDefault(false);
    return button;
}

void AddButtonShortcut(QWidget& window, const QList<QKeySequence>& keys, QPushButton& button) {
    // The window owns the action and deletes it with itself.
    auto* action = new QAction(&window);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // Going through click() means that the keys do nothing while the button is disabled.
    QObject::connect(action, &QAction::triggered, &button, &QPushButton::click);
    window.addAction(action);
}
