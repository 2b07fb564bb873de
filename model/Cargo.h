#pragma once

#include "DC.h"
#include "Point.h"

// One slotted cargo weight: whether it hangs on the thread, its mass for the physics and its size
// and place for the picture. The apparatus owns the five of them and stacks the selected ones
// upward from the lower end of the thread.
//
// No lock inside; the apparatus's drawing lock guards every cargo with the apparatus.
class CCargo {
public:
    // Unselected, massless, of no size at the origin until the apparatus lays it out.
    CCargo() = default;
    // Note the order: height and width (pixels), mass (kg), selection. The position is set by
    // SetPos before every Draw.
    CCargo(int height, int width, double mass, bool selected);
    CCargo(const CCargo&) = default;
    CCargo& operator=(const CCargo&) = default;
    virtual ~CCargo() = default;

    void SetPos(int x, int y) { m_ptPos = CPoint(x, y); }
    // Outlines a rounded rectangle centred on the position with the surface's current pen; odd
    // sizes draw one pixel smaller, since the half sizes are truncated.
    void Draw(CDC* dc) const;
    void Select(bool selected) { m_bSelected = selected; }

    bool IsSelected() const { return m_bSelected; }
    double GetMass() const { return m_dMass; }
    int GetHeight() const { return m_nHeight; }
    int GetWidth() const { return m_nWidth; }
    CPoint GetPos() const { return m_ptPos; }

private:
    bool m_bSelected = false;  // hangs on the thread
    double m_dMass = 0.0;      // kg
    CPoint m_ptPos;            // centre of the drawn shape, pixels
    int m_nHeight = 0;         // pixels
    int m_nWidth = 0;          // pixels
};
