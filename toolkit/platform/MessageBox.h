#pragma once

#include <functional>
#include <string_view>

// The message box: the one window service that the standard-C++ layers ask for. The window
// toolkit installs the real modal box at start-up; tests install a recorder. Without any
// installed handler the text goes to the standard error stream and the answer is IDOK.
//
// Called on the user-interface thread only.

constexpr unsigned MB_OK = 0x0000;
constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// The real box shows a text in the user's language: a fixed text is marked for translation in
// this context, Translatable("AfxMessageBox", "..."), and looked up there (Translatable.h); a
// text made up of parts comes translated already, and is shown as it is.
constexpr const char* kMessageBoxContext = "AfxMessageBox";

using MessageBoxHandler = std::function<int(std::string_view text, unsigned type)>;

// Shows `text` modally and returns the button that closed the box.
int AfxMessageBox(std::string_view text, unsigned type = MB_OK);

// Replaces the handler behind AfxMessageBox and returns the one it replaces.
MessageBoxHandler InstallMessageBoxHandler(MessageBoxHandler handler);
