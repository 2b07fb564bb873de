#include "PostMessage.h"

#include <QCoreApplication>

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) {
        return FALSE;
    }
    // The handle, not the window object, crosses the threads: the window may be gone by the
    // time the message arrives, and its handle then names nothing.
    QMetaObject::invokeMethod(
        application,
        [window, message, wParam, lParam] {
            if (CWnd* target = CWnd::FromHandle(window)) {
                target->SendMessage(message, wParam, lParam);
            }
        },
        Qt::QueuedConnection);
    return TRUE;
}
