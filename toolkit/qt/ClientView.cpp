#include "ClientView.h"

#include <QPaintEvent>
#include <QPainter>

#include "ClientImage.h"

CClientView::CClientView(CClientImage& image, QWidget* parent) : QWidget(parent), m_image(image) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(0, 0, image.Width(), image.Height());
    image.AttachView(this);
}

void CClientView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    m_image.PaintTo(painter, event->region());
}
