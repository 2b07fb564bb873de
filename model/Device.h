#pragma once

#include <algorithm>
#include <array>
#include <memory>

#include "Cargo.h"
#include "Cross.h"
#include "DC.h"
#include "Point.h"
#include "Pulley.h"
#include "Rect.h"
#include "Scale.h"

// The apparatus: a cross with four weights turning on an axis with a two-step pulley, a thread
// wound on the active step and a stack of cargo weights falling on it, beside a ruler. It holds
// the motion (point-mass model, constant acceleration a = m g / (I / r^2 + m), explicit steps) and
// the picture (Layout once from the client rectangle, Draw once per frame). Its numbers (g, the
// rod weights and the cross, the pulley steps, the slider's positions, the ruler's reach) and the
// formulas built from them are published here, once, for the window and the journal.
//
// Locking: no lock of its own. Every call, and every read or change through the accessors, is
// made while the caller holds the drawing lock; Draw writes the stack cursor and the cargo
// positions, so drawing needs the lock too. Step and Draw allocate nothing.
class CDevice {
public:
    static constexpr int kCargoCount = 5;
    static constexpr double kGravity = 9.8;         // g, m/s^2
    static constexpr double kRodWeightsMass = 0.8;  // 4 m0, the four rod weights together, kg
    static constexpr double kCrossInertia = 0.004;  // I0, the cross without its weights, kg m^2
    static constexpr int kSmallPulley = 1;          // the pulley steps; r = step * 0.02 m
    static constexpr int kBigPulley = 2;
    static constexpr std::array kPulleySteps{kSmallPulley, kBigPulley};
    static constexpr int kMinRadiusPosition = 20;  // the R slider's positions, R = 0.05 .. 0.25 m
    static constexpr int kMaxRadiusPosition = 100;
    static constexpr double kMinHeightCm = 0.0;  // the height marker's reach down the ruler, cm
    static constexpr double kMaxHeightCm = 150.0;

    static constexpr bool IsPulleyStep(int pulley) {
        return std::find(kPulleySteps.begin(), kPulleySteps.end(), pulley) != kPulleySteps.end();
    }
    // r of a pulley step, m.
    static constexpr double PulleyRadiusOf(int pulley) { return pulley * kStepRadius; }
    // R at a slider position, m.
    static constexpr double WeightRadiusAt(int position) { return (position * 0.25) / 100; }
    // The slider position of R, or 0 when no position of 20 to 100 gives it.
    static int PositionOfWeightRadius(double weightRadius);
    // I = 4 m0 R^2 + I0 of the cross with its weights at R, kg m^2.
    static constexpr double InertiaAt(double weightRadius) {
        return (kRodWeightsMass * weightRadius) * weightRadius + kCrossInertia;
    }
    // a = m g / (I / r^2 + m) of mass m (kg) on a step of radius r (m) turning I (kg m^2), m/s^2.
    static constexpr double AccelerationOf(double mass, double inertia, double pulleyRadius) {
        return (mass * kGravity) / ((inertia / pulleyRadius) / pulleyRadius + mass);
    }
    // The mass of cargo weight `index` (0 to 4: 20 to 60 g), kg.
    static constexpr double CargoMassOf(int index) { return (index * 10 + 20) * 0.001; }
    // m of the cargo weights that `selected` names (index 0 to 4), summed as SumMass sums them:
    // the same double.
    static double MassOf(const std::array<bool, kCargoCount>& selected);
    // One step of `dt` ms of the fall from `path` (m) at `velocity` (m/s) under `acceleration`
    // (m/s^2), explicit Euler as Step takes it: the path takes the speed from before the step.
    static void Advance(double& path, double& velocity, double acceleration, int dt) {
        path = path + (dt * velocity) / 1000;
        velocity = (dt * acceleration) / 1000 + velocity;
    }

    // At rest on the small step with R = 0.05 m and I = 0.006 kg m^2, no cargo selected; no pixel
    // geometry until Layout.
    CDevice();
    CDevice(const CDevice&) = delete;
    CDevice& operator=(const CDevice&) = delete;
    virtual ~CDevice() = default;

    // Advances the fall by `dt` milliseconds of model time (explicit Euler: the path takes the
    // speed from before the step) and moves the thread end down the ruler.
    void Step(int dt);
    // Sets R and I from a slider position; outside 20..100 it says so in a message box first and
    // then sets them all the same.
    void SetRadius(int position);
    // Chooses the pulley step, 1 (small) or 2 (big), and hangs the thread from its right rim.
    void SetPulley(int pulley);
    // Recomputes the hanging mass (kg) from the selected cargo weights and returns it.
    double SumMass();
    // Back to rest with the thread end at its start; the set-up stays as it is.
    void Reset();
    // Derives the whole pixel geometry from the width and height of `rect` and lays out five
    // unselected cargo weights of 20 to 60 g.
    void Layout(CRect rect);
    // Draws one frame with the surface's current pen: cross, big step, small step, ruler, thread
    // and the selected cargo weights stacked upward from the thread end.
    void Draw(CDC* dc);

    // The first of the five cargo weights; element i weighs 20 + 10 i grams after Layout.
    CCargo* GetCargo() { return m_pCargo.get(); }
    const CCargo* GetCargo() const { return m_pCargo.get(); }
    CScale& GetScale() { return m_scale; }
    const CScale& GetScale() const { return m_scale; }
    CCross& GetCross() { return m_cross; }
    const CCross& GetCross() const { return m_cross; }
    const CPulley& GetBigPulley() const { return m_bigPulley; }
    const CPulley& GetSmallPulley() const { return m_smallPulley; }

    double GetPixPerCm() const { return m_dPixPerCm; }
    CPoint GetStack() const { return m_ptStack; }
    CPoint GetThreadEnd() const { return m_ptThreadEnd; }
    double GetPulleyRadius() const { return m_dPulleyRadius; }
    int GetPulley() const { return m_nPulley; }
    double GetVelocity() const { return m_dVelocity; }
    double GetPath() const { return m_dPath; }
    double GetWeightRadius() const { return m_dWeightRadius; }
    double GetInertia() const { return m_dInertia; }
    double GetMass() const { return m_dMass; }
    // Of the hanging mass as SumMass left it, m/s^2.
    double GetAcceleration() const { return AccelerationOf(m_dMass, m_dInertia, m_dPulleyRadius); }
    double GetAngle() const { return m_dAngle; }
    CPoint GetAxis() const { return m_ptAxis; }

private:
    static constexpr double kStepRadius = 0.02;  // pulley radius per step number, m

    int PulleyRimX() const;
    void DrawThread(CDC* dc);
    void DrawCargoStack(CDC* dc);

    double m_dPixPerCm = 0.0;            // W / 125 in integers, pixels per cm
    std::unique_ptr<CCargo[]> m_pCargo;  // the five cargo weights, 20 to 60 g
    CPoint m_ptStack;                    // stacking cursor of Draw, pixels
    CPoint m_ptThreadEnd;                // lower end of the thread, pixels
    CCross m_cross;                      // turned to m_dAngle at every Draw
    CScale m_scale;                      // the ruler with the height marker
    double m_dPulleyRadius = 0.0;        // r of the active step, m_nPulley * 0.02 m
    int m_nPulley = kSmallPulley;        // kSmallPulley or kBigPulley
    double m_dVelocity = 0.0;            // of the falling cargo, m/s
    double m_dPath = 0.0;                // fallen since the last Reset, m
    double m_dWeightRadius = 0.05;       // R, from the axis to the rod weights, m
    double m_dInertia = kCrossInertia;   // I = 0.8 R^2 + 0.004, kg m^2
    double m_dMass = 0.0;                // hanging mass, kg
    double m_dAngle = 0.0;               // of the cross and the pulley, path / r, rad
    CPoint m_ptAxis;                     // of the cross and the pulley, pixels
    CPulley m_bigPulley{4.0};            // drawn in every frame, whichever step is active
    CPulley m_smallPulley{2.0};          // drawn last, over the big step
};
