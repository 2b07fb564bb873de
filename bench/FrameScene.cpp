/*
 * Moves the apparatus through erase-by-redraw frames: Frame ends with the surface erased, while
 * Draw, called once before repeated Redraw calls, leaves a picture standing.
 */
#include "FrameScene.h"

CFrameScene::CFrameScene() {
    m_device.Layout(kClient);
    for (int i = 0; i < CDevice::kCargoCount; ++i) {
        m_device.GetCargo()[i].Select(true);
    }
    m_device.SumMass();
}

void CFrameScene::Frame(CDC* dc) {
    CPen* const previous = dc->SelectObject(&m_drawingPen);
    m_device.Draw(dc);
    dc->SelectObject(&m_erasePen);
    m_device.Draw(dc);
    // Steps only after the erase, which has to retrace the lines just drawn.
    m_device.Step(10);
    dc->SelectObject(previous);
    if (m_device.GetStack().y > kClient.bottom) {
        m_device.Reset();
    }
}

void CFrameScene::Draw(CDC* dc) {
    CPen* const previous = dc->SelectObject(&m_drawingPen);
    m_device.Draw(dc);
    dc->SelectObject(previous);
}

void CFrameScene::Redraw(CDC* dc) {
    CPen* const previous = dc->SelectObject(&m_erasePen);
    m_device.Draw(dc);
    m_device.Step(10);
    // Restarts before drawing, so the next erase finds the model where it was drawn; y = 640 still
    // continues, 641 restarts.
    if (m_device.GetStack().y > kClient.bottom) {
        m_device.Reset();
    }
    dc->SelectObject(&m_drawingPen);
    m_device.Draw(dc);
    dc->SelectObject(previous);
}
