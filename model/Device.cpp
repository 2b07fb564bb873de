#include "Device.h"

#include <cassert>
#include <climits>
#include <cmath>

#include "MessageBox.h"
#include "Translatable.h"

namespace {

constexpr double kCrossOffset = 0.5233333333333333;  // 3.14 / 6, rad

// The thread end falls without end; once its pixel row leaves the int range it stays at the
// range's edge. Converting an out-of-range double to int would be undefined, so clamp first; a
// NaN, which the motion cannot produce, counts as fallen past the end.
int SaturatingTrunc(double value) {
    if (std::isnan(value)) {
        return INT_MAX;
    }
    if (value >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (value <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

}  // namespace

CDevice::CDevice() {
    m_dPulleyRadius = PulleyRadiusOf(m_nPulley);
    m_dInertia = InertiaAt(m_dWeightRadius);
    m_pCargo = std::make_unique<CCargo[]>(kCargoCount);
}

int CDevice::PositionOfWeightRadius(double weightRadius) {
    // R = position * 0.25 / 100 m, so the position is R * 400.
    const double position = std::round(weightRadius * 400.0);
    const bool onTheSlider = position >= kMinRadiusPosition && position <= kMaxRadiusPosition;
    return onTheSlider ? static_cast<int>(position) : 0;
}

void CDevice::Step(int dt) {
    Advance(m_dPath, m_dVelocity, GetAcceleration(), dt);
    m_dAngle = m_dPath / m_dPulleyRadius;
    // 1 m of fall is 4 * axis.y pixels, about the ruler's scale since axis.y = W / 5.
    m_ptThreadEnd.y =
        SaturatingTrunc(static_cast<double>((m_ptAxis.y * 7) / 5) + (m_dPath * 4.0) * m_ptAxis.y);
}

void CDevice::SetRadius(int position) {
    if (position < kMinRadiusPosition || position > kMaxRadiusPosition) {
        AfxMessageBox(Translatable("AfxMessageBox", "Non correct radius value"),
                      MB_OK | MB_ICONEXCLAMATION);
    }
    m_dWeightRadius = WeightRadiusAt(position);
    m_dInertia = InertiaAt(m_dWeightRadius);
}

void CDevice::SetPulley(int pulley) {
    assert(IsPulleyStep(pulley));
    m_nPulley = pulley;
    m_dPulleyRadius = PulleyRadiusOf(pulley);
    m_ptThreadEnd.x = PulleyRimX();
    m_ptStack.x = m_ptThreadEnd.x;
}

double CDevice::MassOf(const std::array<bool, kCargoCount>& selected) {
    double mass = 0.0;
    for (int i = 0; i < kCargoCount; ++i) {
        if (selected[static_cast<std::size_t>(i)]) {
            mass = CargoMassOf(i) + mass;
        }
    }
    return mass;
}

double CDevice::SumMass() {
    m_dMass = 0.0;
    for (int i = 0; i < kCargoCount; ++i) {
        if (m_pCargo[i].IsSelected()) {
            m_dMass = m_pCargo[i].GetMass() + m_dMass;
        }
    }
    return m_dMass;
}

void CDevice::Reset() {
    m_dAngle = 0;
    m_dPath = 0;
    m_dVelocity = 0;
    m_ptThreadEnd = CPoint(PulleyRimX(), (m_ptAxis.y * 7) / 5);
}

// The rim from the truncated pixels per centimetre; Layout's first x uses the untruncated W / 125
// and can lie up to three pixels farther right.
int CDevice::PulleyRimX() const {
    return static_cast<int>((m_dPulleyRadius * 100.0) * m_dPixPerCm) + m_ptAxis.x;
}

void CDevice::Layout(CRect rect) {
    const int width = rect.Width();
    m_dPixPerCm = width / 125;
    m_dPulleyRadius = PulleyRadiusOf(m_nPulley);
    m_ptAxis = CPoint(width / 3, width / 5);
    m_ptThreadEnd = CPoint(m_ptAxis.x + static_cast<int>(width * (m_dPulleyRadius * 100.0) / 125.0),
                           m_ptAxis.y * 7 / 5);
    m_ptStack = m_ptThreadEnd;
    m_bigPulley.Layout(rect, m_ptAxis);
    m_smallPulley.Layout(rect, m_ptAxis);
    m_scale.Layout(rect);
    m_cross.Layout(rect, m_ptAxis, m_dAngle + kCrossOffset);
    for (int i = 0; i < kCargoCount; ++i) {
        m_pCargo[i] = CCargo(width / 100, width * (i + 2) / 200, CargoMassOf(i), false);
    }
}

void CDevice::Draw(CDC* dc) {
    m_cross.Draw(dc, m_dAngle);
    m_bigPulley.Draw(dc, m_dAngle);
    m_smallPulley.Draw(dc, m_dAngle);
    m_scale.Draw(dc);
    DrawThread(dc);
    m_ptStack = m_ptThreadEnd;
    DrawCargoStack(dc);
}

// The upper end comes from axis.y and the divisor 25, the lower from the step's radius: for some
// widths they differ by a pixel and the thread leans; that is the picture.
void CDevice::DrawThread(CDC* dc) {
    const double rim = static_cast<double>(m_ptAxis.y * 100) * m_dPulleyRadius / 25.0;
    dc->MoveTo(m_ptAxis.x + static_cast<int>(rim), m_ptAxis.y);
    dc->LineTo(m_ptThreadEnd.x, m_ptThreadEnd.y);
}

// The lightest selected weight hangs lowest, centred on the thread end, each next one a cargo
// height higher.
void CDevice::DrawCargoStack(CDC* dc) {
    for (int i = 0; i < kCargoCount; ++i) {
        CCargo& cargo = m_pCargo[i];
        if (cargo.IsSelected()) {
            cargo.SetPos(m_ptStack.x, m_ptStack.y);
            cargo.Draw(dc);
            m_ptStack.y -= cargo.GetHeight();
        }
    }
}
