#pragma once

// The widget that shows a dialog's client image, under the dialog's controls.
//
// Implements: CClientView. User-interface thread only. It repaints only the part of the image's
// shown frame that Qt asks for (the rectangles a show changed, or what the window system
// exposed), so that a frame repaints no control lying over other parts of it, and passes the
// mouse on to the dialog (a right click there opens the window menu).

#include <QWidget>

class CClientImage;

class CClientView : public QWidget {
public:
    CClientView(CClientImage& image, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CClientImage& m_image;
};
