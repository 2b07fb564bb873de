#include "TrackBar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <optional>

namespace {

std::optional<QAbstractSlider::SliderAction> ClassicKeyAction(int key) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            return QAbstractSlider::SliderSingleStepSub;
        case Qt::Key_Right:
        case Qt::Key_Down:
            return QAbstractSlider::SliderSingleStepAdd;
        case Qt::Key_PageUp:
            return QAbstractSlider::SliderPageStepSub;
        case Qt::Key_PageDown:
            return QAbstractSlider::SliderPageStepAdd;
        case Qt::Key_Home:
            return QAbstractSlider::SliderToMinimum;
        case Qt::Key_End:
            return QAbstractSlider::SliderToMaximum;
        default:
            return std::nullopt;
    }
}

std::optional<UINT> CodeOf(int action) {
    switch (action) {
        case QAbstractSlider::SliderSingleStepSub:
            return TB_LINEUP;
        case QAbstractSlider::SliderSingleStepAdd:
            return TB_LINEDOWN;
        case QAbstractSlider::SliderPageStepSub:
            return TB_PAGEUP;
        case QAbstractSlider::SliderPageStepAdd:
            return TB_PAGEDOWN;
        case QAbstractSlider::SliderToMinimum:
            return TB_TOP;
        case QAbstractSlider::SliderToMaximum:
            return TB_BOTTOM;
        default:
            return std::nullopt;
    }
}

}  // namespace

CTrackBar::CTrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    connect(this, &QAbstractSlider::actionTriggered, this, &CTrackBar::OnAction);
}

void CTrackBar::keyPressEvent(QKeyEvent* event) {
    const std::optional<SliderAction> action = ClassicKeyAction(event->key());
    if (!action || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QSlider::keyPressEvent(event);
        return;
    }
    triggerAction(*action);
    event->accept();
}

void CTrackBar::wheelEvent(QWheelEvent* event) {
    const int delta =
        event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    if (delta != 0) {
        triggerAction(delta > 0 ? SliderSingleStepSub : SliderSingleStepAdd);
    }
    event->accept();
}

void CTrackBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_bMouseDown = true;
    QSlider::mousePressEvent(event);
}

void CTrackBar::mouseReleaseEvent(QMouseEvent* event) {
    const bool dragging = isSliderDown();
    QSlider::mouseReleaseEvent(event);
    if (!m_bMouseDown || event->button() != Qt::LeftButton) {
        return;
    }
    m_bMouseDown = false;
    if (dragging) {
        Report(TB_THUMBPOSITION, static_cast<UINT>(sliderPosition()));
    }
    Report(TB_ENDTRACK);
}

void CTrackBar::OnAction(int action) {
    if (action == SliderMove) {
        if (isSliderDown()) {
            Report(TB_THUMBTRACK, static_cast<UINT>(sliderPosition()));
        }
        return;
    }
    const std::optional<UINT> code = CodeOf(action);
    if (!code) {
        return;
    }
    Report(*code);
    if (!m_bMouseDown) {
        Report(TB_ENDTRACK);
    }
}

void CTrackBar::Report(UINT code, UINT position) {
    if (m_sink) {
        m_sink(code, position);
    }
}
