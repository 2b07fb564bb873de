#pragma once

#include "DC.h"
#include "Point.h"

// The outline of a turned bar (a rod or a rod weight) with the selected pen: from corner 4 to 3,
// 2, 1 and back to 4. The order is the bars' own: where two lines meet, the pixel that each line
// leaves out depends on it.
inline void DrawTurnedOutline(CDC* dc, const CPoint& corner1, const CPoint& corner2,
                              const CPoint& corner3, const CPoint& corner4) {
    dc->MoveTo(corner4.x, corner4.y);
    dc->LineTo(corner3.x, corner3.y);
    dc->LineTo(corner2.x, corner2.y);
    dc->LineTo(corner1.x, corner1.y);
    dc->LineTo(corner4.x, corner4.y);
}
