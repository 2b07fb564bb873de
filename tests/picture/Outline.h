#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "Point.h"
#include "RecordingDC.h"

// The four corners of a turned bar (a rod or a rod weight), numbered as the bars number them.
struct Corners {
    CPoint c1;
    CPoint c2;
    CPoint c3;
    CPoint c4;

    friend bool operator==(const Corners&, const Corners&) = default;
};

inline void PrintTo(const Corners& corners, std::ostream* out) {
    for (const CPoint& corner : {corners.c1, corners.c2, corners.c3, corners.c4}) {
        *out << "(" << corner.x << ", " << corner.y << ") ";
    }
}

template <class Bar>
Corners CornersOf(const Bar& bar) {
    return {bar.GetCorner1(), bar.GetCorner2(), bar.GetCorner3(), bar.GetCorner4()};
}

// A bar's outline as it is drawn: from corner 4 through 3, 2 and 1 back to 4.
inline std::vector<DCCall> Outline(const Corners& corners) {
    return {DCCall::MoveTo(corners.c4.x, corners.c4.y), DCCall::LineTo(corners.c3.x, corners.c3.y),
            DCCall::LineTo(corners.c2.x, corners.c2.y), DCCall::LineTo(corners.c1.x, corners.c1.y),
            DCCall::LineTo(corners.c4.x, corners.c4.y)};
}

// A row of a table of turns: a bar turned to `angle` and where its corners then lie.
struct TurnedCorners {
    const char* name;
    double angle;  // rad
    Corners corners;
};

inline void PrintTo(const TurnedCorners& row, std::ostream* os) {
    *os << row.name;
}

// `laidOut`, laid out at the row's angle, and `drawn`, laid out at another and drawn at the
// row's, have the row's corners, and the drawing is their outline.
template <class Bar>
void ExpectTurned(const TurnedCorners& row, const Bar& laidOut, Bar& drawn) {
    EXPECT_EQ(CornersOf(laidOut), row.corners);
    CRecordingDC dc;
    drawn.Draw(&dc, row.angle);
    EXPECT_EQ(CornersOf(drawn), row.corners);
    EXPECT_EQ(dc.Figures(), Outline(row.corners));
    EXPECT_EQ(drawn.GetAngle(), row.angle);
}
