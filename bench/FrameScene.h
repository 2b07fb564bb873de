#pragma once

#include "DC.h"
#include "Device.h"
#include "Pen.h"
#include "Rect.h"

// The scene of one animation frame as the worker draws it: the apparatus laid out on the
// window's client area (882 x 640 pixels), all five cargo weights on the thread, the drawing and
// the erase pen.
class CFrameScene {
public:
    static constexpr CRect kClient{0, 0, 882, 640};

    CFrameScene();

    // One frame of the worker without its wait: draw with the drawing pen, draw again with the
    // erase pen, advance the model by 10 ms. Once the cargo has fallen below the client area the
    // fall starts again from rest, so every frame measured is one the window really shows.
    void Frame(CDC* dc);
    // The worker's frame as the screen shows it: draw the apparatus; then, frame after frame,
    // erase it, advance the model by 10 ms and draw it again, without the wait between.
    void Draw(CDC* dc);
    void Redraw(CDC* dc);

    CDevice& Device() { return m_device; }

private:
    CDevice m_device;
    CPen m_drawingPen{PS_SOLID, kPenWidth, kDrawingPenColor};
    CPen m_erasePen{PS_SOLID, kPenWidth, kErasePenColor};
};
