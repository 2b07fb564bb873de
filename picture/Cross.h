#pragma once

#include "DC.h"
#include "Point.h"
#include "Rect.h"
#include "RodWeight.h"
#include "Stick.h"

// The turning cross: two rods a quarter turn apart, both centred on the axis, and one weight on
// each of their four arms, all turned together by one base angle a. A quarter, half and
// three-quarter turn are the decimal offsets 1.57, 3.14 and 4.71 added to a, not multiples of pi:
// the rods are therefore not quite perpendicular, and the picture shows it to the pixel.
//
// No lock inside: Layout, Draw and SetWeightDistance write the members, so calls on one cross
// must not overlap; the apparatus's drawing lock serialises them.
class CCross {
public:
    CCross() = default;
    virtual ~CCross() = default;

    // Lays both rods out on `rect` about `axis` (pixels) at the base angle `angle` (rad) and puts
    // the four weights at a tenth of the rod length. Draws nothing.
    void Layout(CRect rect, CPoint axis, double angle);
    // Draws the rods, then the weights 4, 3, 2, 1, each turned from the base angle `angle` (rad)
    // by its own offset, with the surface's current pen.
    void Draw(CDC* dc, double angle);
    // Moves all four weights to `distance` pixels from the axis; seen at the next Draw.
    void SetWeightDistance(int distance);
    // A copy of the rod that carries weights 4 and 2; changing the copy leaves the cross alone.
    CStick GetStick() const { return m_stick2; }

    const CRodWeight& GetWeight1() const { return m_weight1; }
    const CRodWeight& GetWeight2() const { return m_weight2; }
    const CRodWeight& GetWeight3() const { return m_weight3; }
    const CRodWeight& GetWeight4() const { return m_weight4; }
    const CStick& GetStick1() const { return m_stick1; }
    const CStick& GetStick2() const { return m_stick2; }

private:
    static constexpr double kQuarterTurn = 1.57;       // rad
    static constexpr double kHalfTurn = 3.14;          // rad
    static constexpr double kThreeQuarterTurn = 4.71;  // rad

    CRodWeight m_weight1;  // on m_stick1, at a + 4.71
    CRodWeight m_weight2;  // on m_stick2 opposite m_weight4, at a + 3.14
    CRodWeight m_weight3;  // on m_stick1, at a + 1.57
    CRodWeight m_weight4;  // on m_stick2, at a
    CStick m_stick1;       // at a + 1.57
    CStick m_stick2;       // at a
};
