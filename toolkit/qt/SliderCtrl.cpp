#include "SliderCtrl.h"

#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

namespace {

QSlider* SliderOf(const CWnd& control) {
    return qobject_cast<QSlider*>(control.GetWidget());
}

// The classic track bar's page size follows its range.
void FitPageSize(QSlider& slider) {
    slider.setPageStep(std::max(1, (slider.maximum() - slider.minimum()) / 5));
}

}  // namespace

void CSliderCtrl::SetRangeMin(int minimum, BOOL redraw) {
    if (QSlider* slider = SliderOf(*this)) {
        SetRange(minimum, std::max(minimum, slider->maximum()), redraw);
    }
}

void CSliderCtrl::SetRangeMax(int maximum, BOOL redraw) {
    if (QSlider* slider = SliderOf(*this)) {
        SetRange(std::min(maximum, slider->minimum()), maximum, redraw);
    }
}

void CSliderCtrl::SetRange(int minimum, int maximum, BOOL /*redraw*/) {
    if (QSlider* slider = SliderOf(*this)) {
        const QSignalBlocker blocker(slider);
        slider->setRange(minimum, maximum);
        FitPageSize(*slider);
    }
}

int CSliderCtrl::GetRangeMin() const {
    const QSlider* slider = SliderOf(*this);
    return slider != nullptr ? slider->minimum() : 0;
}

int CSliderCtrl::GetRangeMax() const {
    const QSlider* slider = SliderOf(*this);
    return slider != nullptr ? slider->maximum() : 0;
}

int CSliderCtrl::GetPos() const {
    const QSlider* slider = SliderOf(*this);
    return slider != nullptr ? slider->sliderPosition() : 0;
}

void CSliderCtrl::SetPos(int position) {
    if (QSlider* slider = SliderOf(*this)) {
        const QSignalBlocker blocker(slider);
        slider->setValue(position);
    }
}
