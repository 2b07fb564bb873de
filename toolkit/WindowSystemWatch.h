#pragma once

// Notices when the program's display goes away under it.
//
// Implements: CWindowSystemWatch, which tells its owner, on the user-interface thread and while
// everything of the program is still there, that
// - Qt's connection to the X server broke (the server died): Qt says so in a warning and then
//   ends the process with exit(), from inside the message loop and with the program's threads
//   still running; the watch hears the warning first, once Qt has printed it;
// - another program destroyed one of this program's top-level windows: X lets any client do
//   that, and Qt would go on with a widget whose window is gone, nothing on the screen and no
//   way to end the program. The watch prints one line that says which window. Qt destroys its
//   windows itself too (closing, re-creating), but by the time that news comes back no widget
//   holds a window of that id any more, so only foreign destructions count.
// A Wayland compositor that goes away ends the process at once, in Qt, with nothing left to do.
//
// Threads: made and destroyed on the user-interface thread, one at a time; it installs itself
// as the application's native event filter and Qt message handler for its lifetime (messages
// go on to the handler before it).

#include <QAbstractNativeEventFilter>
#include <QtGlobal>
#include <functional>

class QWidget;

class CWindowSystemWatch : public QAbstractNativeEventFilter {
public:
    explicit CWindowSystemWatch(std::function<void()> onDisplayLost);
    ~CWindowSystemWatch() override;
    CWindowSystemWatch(const CWindowSystemWatch&) = delete;
    CWindowSystemWatch& operator=(const CWindowSystemWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    static void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text);
    void OnWindowDestroyed(const QWidget& window);

    std::function<void()> m_onDisplayLost;
    QtMessageHandler m_previousHandler;
};
