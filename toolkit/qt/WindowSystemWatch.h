#pragma once

// Notices when the program's display goes away under it.
//
// Implements: CWindowSystemWatch, which tells its owner, on the user-interface thread and while
// everything of the program is still there, that
// - Qt's connection to the X server broke (the server died): Qt says so in a warning and then
//   ends the process with exit(), from inside the message loop and with the program's threads
//   still running; the watch hears the warning first, once Qt has printed it;
// - another program destroyed one of the program's main windows: the main window, or a window
//   of its own that the main window owns (the lab journal, the help window). X lets any client
//   do that, and Qt would go on with a widget whose window is gone, nothing on the screen and no
//   way to end the program. The watch prints one line that says which window.
// Qt destroys and makes again native windows of its own all the time: tool tips, menus and
// popups come and go, dialogs close, a window is re-created. None of that is a loss. A
// destruction counts only where the destroyed id is the one that the window's platform window
// holds now: once Qt has destroyed a window itself, its platform window is gone or holds a new
// id by the time the server's news comes back (a widget's own cached id may still name the old
// one, so that is never asked).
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
    // `mainWindow` names the program's main window at the time of an event (nullptr while there
    // is none); `onDisplayLost` is called once for each loss.
    CWindowSystemWatch(std::function<const QWidget*()> mainWindow,
                       std::function<void()> onDisplayLost);
    ~CWindowSystemWatch() override;
    CWindowSystemWatch(const CWindowSystemWatch&) = delete;
    CWindowSystemWatch& operator=(const CWindowSystemWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    static void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text);
    const QWidget* MainWindowHolding(quintptr window) const;
    void OnWindowDestroyed(const QWidget& window);

    std::function<const QWidget*()> m_mainWindow;
    std::function<void()> m_onDisplayLost;
    QtMessageHandler m_previousHandler;
};
