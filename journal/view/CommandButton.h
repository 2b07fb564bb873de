#pragma once

#include <QString>

class QPushButton;

// A push button of the journal's windows that gives a command: its text with the mnemonic's '&',
// an object name for tests, a tool tip that says what it does; Enter in a table or a field does
// not press it.
QPushButton* MakeCommandButton(const QString& text, const QString& objectName,
                               const QString& toolTip);
