#include "ScreenImage.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include "ClientImage.h"

QImage ScreenImage(QWidget& widget) {
    QWidget* window = widget.window();
    QScreen* screen = window->screen();
    if (screen == nullptr) {
        return QImage();
    }
    return screen->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

bool WaitUntilShown(const CClientImage& image) {
    if (!QTest::qWaitFor([&image] { return !image.IsShowPending(); }, 5000)) {
        return false;
    }
    // The show posts the view's update request; it repaints when the request is served.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return true;
}
