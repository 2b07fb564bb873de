#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QPushButton;
class QWidget;

// A push button of the journal's windows that gives a command: its text with the mnemonic's '&',
// an object name for tests, a tool tip that says what it does; Enter in a table or a field does
// not press it.
QPushButton* MakeCommandButton(const QString& text, const QString& objectName,
                               const QString& toolTip);

// `keys` press `button` anywhere in `window`'s window at once (a button's own shortcut would
// animate the click and press it a tenth of a second later).
void AddButtonShortcut(QWidget& window, const QList<QKeySequence>& keys, QPushButton& button);
