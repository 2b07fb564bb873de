#pragma once

// The real message box behind AfxMessageBox.
//
// Implements: ShowWindowMessageBox (modal, the warning icon, the application's name as its
// title, one OK button, the text in the user's language where it has a translation in
// kMessageBoxContext) and InstallWindowMessageBox. User-interface thread only.

#include <string_view>

#include "MessageBox.h"

// Shows `text` and waits until the user closes the box; returns IDOK. `type` is accepted for
// the classic signature: every box of this program has the warning icon and one OK button.
int ShowWindowMessageBox(std::string_view text, unsigned type);

// Puts ShowWindowMessageBox behind AfxMessageBox and returns the handler it replaces. The box
// needs the Qt application: put the previous handler back before that goes.
MessageBoxHandler InstallWindowMessageBox();
