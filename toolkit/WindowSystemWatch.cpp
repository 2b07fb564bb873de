#include "WindowSystemWatch.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QThread>
#include <QWidget>
#include <cstdio>
#include <utility>

#include "WinApp.h"

namespace {

CWindowSystemWatch* g_pWatch = nullptr;  // the one that exists; user-interface thread

// The top-level widget whose native window has the id `window`, or nullptr.
QWidget* TopLevelWithWindow(xcb_window_t window) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->internalWinId() == window) {
            return widget;
        }
    }
    return nullptr;
}

bool X11ConnectionBroke() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr && xcb_connection_has_error(x11->connection()) != 0;
}

}  // namespace

CWindowSystemWatch::CWindowSystemWatch(std::function<void()> onDisplayLost)
    : m_onDisplayLost(std::move(onDisplayLost)) {
    g_pWatch = this;
    m_previousHandler = qInstallMessageHandler(&CWindowSystemWatch::OnQtMessage);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

CWindowSystemWatch::~CWindowSystemWatch() {
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeNativeEventFilter(this);
    }
    qInstallMessageHandler(m_previousHandler);
    g_pWatch = nullptr;
}

bool CWindowSystemWatch::nativeEventFilter(const QByteArray& eventType, void* message,
                                           qintptr* /*result: every event goes on to Qt*/) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // With its top bit set the event was sent by another client, and tells nothing of a window
    // that the server destroyed.
    if (event->response_type != XCB_DESTROY_NOTIFY) {
        return false;
    }
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    if (const QWidget* window = TopLevelWithWindow(destroyed->window)) {
        OnWindowDestroyed(*window);
    }
    return false;
}

void CWindowSystemWatch::OnWindowDestroyed(const QWidget& window) {
    std::fprintf(stderr, "%s: the window \"%s\" was destroyed by another program\n",
                 AfxGetAppName().c_str(), window.windowTitle().toLocal8Bit().constData());
    m_onDisplayLost();
}

// Qt warns of a broken connection on the user-interface thread, just before its exit(); a
// warning from any other thread, or one with the connection sound, is only passed on.
void CWindowSystemWatch::OnQtMessage(QtMsgType type, const QMessageLogContext& context,
                                     const QString& text) {
    CWindowSystemWatch* watch = g_pWatch;
    if (watch == nullptr) {
        return;
    }
    if (watch->m_previousHandler != nullptr) {
        watch->m_previousHandler(type, context, text);
    }
    if (type == QtWarningMsg && QThread::currentThread() == qApp->thread() &&
        X11ConnectionBroke()) {
        watch->m_onDisplayLost();
    }
}
