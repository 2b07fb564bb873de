#include "MessageBox.h"

#include <iostream>
#include <utility>

namespace {

MessageBoxHandler& CurrentHandler() {
    static MessageBoxHandler handler;
    return handler;
}

}  // namespace

int AfxMessageBox(std::string_view text, unsigned type) {
    if (const MessageBoxHandler& handler = CurrentHandler()) {
        return handler(text, type);
    }
    std::cerr << text << '\n';
    return IDOK;
}

MessageBoxHandler InstallMessageBoxHandler(MessageBoxHandler handler) {
    return std::exchange(CurrentHandler(), std::move(handler));
}
