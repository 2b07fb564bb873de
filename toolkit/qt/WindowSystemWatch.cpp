#include "WindowSystemWatch.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <utility>

#include "WinApp.h"

namespace {

CWindowSystemWatch* g_pWatch = nullptr;  // the one that exists; user-interface thread

// Whether `widget`'s platform window exists and has the id `window`. QWindow::winId() would
// make a platform window that is not there, so it is asked only of one that is.
bool HoldsWindow(const QWidget& widget, quintptr window) {
    const QWindow* handle = widget.windowHandle();
    return handle != nullptr && handle->handle() != nullptr && handle->winId() == window;
}

bool X11ConnectionBroke() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr && xcb_connection_has_error(x11->connection()) != 0;
}

}  // namespace

CWindowSystemWatch::CWindowSystemWatch(std::function<const QWidget*()> mainWindow,
                                       std::function<void()> onDisplayLost)
    : m_mainWindow(std::move(mainWindow)), m_onDisplayLost(std::move(onDisplayLost)) {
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
    if (const QWidget* window = MainWindowHolding(destroyed->window)) {
        OnWindowDestroyed(*window);
    }
    return false;
}

// The main window, or a window of the program's own that it owns (type Qt::Window: not a
// dialog, message box, menu or tool tip), whose platform window has the id `window` now.
const QWidget* CWindowSystemWatch::MainWindowHolding(quintptr window) const {
    const QWidget* main = m_mainWindow ? m_mainWindow() : nullptr;
    if (main == nullptr) {
        return nullptr;
    }
    if (HoldsWindow(*main, window)) {
        return main;
    }
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->parentWidget() == main && widget->windowType() == Qt::Window &&
            HoldsWindow(*widget, window)) {
            return widget;
        }
    }
    return nullptr;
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
