#pragma once

// The Qt widget of a slider control: a horizontal QSlider that reports what the user does with
// the scroll codes of the classic track bar.
//
// Implements: CTrackBar. User-interface thread only.
//
// Where the classic track bar and QSlider differ, this class follows the classic one:
// - Keys: Left and Up move one line toward the minimum (TB_LINEUP), Right and Down toward the
//   maximum (TB_LINEDOWN); Page Up pages toward the minimum (TB_PAGEUP), Page Down toward the
//   maximum (TB_PAGEDOWN); Home and End go to the ends (TB_TOP, TB_BOTTOM). QSlider moves
//   toward the maximum on Up and on Page Up.
// - The wheel moves one line per notch, away from the wheel (TB_LINEUP toward the minimum when
//   it turns up); QSlider scrolls by several lines toward the maximum.
// - The middle button does nothing; QSlider's styles make it jump the thumb to the cursor.
// - Every code the user's action gives is followed by TB_ENDTRACK: at once for a key or a wheel
//   notch, when the button is let go for the mouse. Dragging the thumb gives TB_THUMBTRACK for
//   each position it passes and, when it is let go, TB_THUMBPOSITION with the position; a press
//   in the track beside the thumb pages toward the press (TB_PAGEUP or TB_PAGEDOWN), repeated
//   while the button stays down.
// QSlider triggers an action before it commits the value, so the codes carry sliderPosition(),
// which is already the new position, and CSliderCtrl::GetPos reads the same.

#include <QSlider>
#include <functional>

#include "Messages.h"

class CTrackBar : public QSlider {
public:
    // Receives each scroll code with the thumb position (the position is 0 except for
    // TB_THUMBTRACK and TB_THUMBPOSITION, as the classic codes carry it).
    using ScrollSink = std::function<void(UINT code, UINT position)>;

    explicit CTrackBar(QWidget* parent);

    // Where the codes go; without a sink they are dropped.
    void SetSink(ScrollSink sink) { m_sink = std::move(sink); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void OnAction(int action);
    void Report(UINT code, UINT position = 0);

    ScrollSink m_sink;
    bool m_bMouseDown = false;  // a left-button press on the slider has not been let go
};
