#include "ClientView.h"

#include <QPainter>

#include "ClientImage.h"

CClientView::CClientView(CClientImage& image, QWidget* parent) : QWidget(parent), m_image(image) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(0, 0, image.Width(), image.Height());
    image.AttachView(this);
}

void CClientView::paintEvent(QPaintEvent* /*event: the whole image is cheap to draw*/) {
    QPainter painter(this);
    m_image.PaintTo(painter);
}
