#include <gtest/gtest.h>

#include "RecordingDC.h"

namespace {

TEST(RecordingDC, KeepsEveryCallWithItsArgumentsInOrder) {
    CRecordingDC dc;
    dc.MoveTo(1, 2);
    dc.LineTo(3, 4);
    dc.Ellipse(CRect(5, 6, 7, 8));
    dc.Rectangle(CRect(9, 10, 11, 12));
    dc.RoundRect(13, 14, 15, 16, 5, 2);
    dc.TextOut(17, 18, "40");
    dc.DrawIcon(19, 20, nullptr);

    const std::vector<DCCall> expected = {
        DCCall::MoveTo(1, 2),
        DCCall::LineTo(3, 4),
        DCCall::Ellipse(CRect(5, 6, 7, 8)),
        DCCall::Rectangle(CRect(9, 10, 11, 12)),
        DCCall::RoundRect(13, 14, 15, 16, 5, 2),
        DCCall::TextOut(17, 18, "40"),
        DCCall::DrawIcon(19, 20, nullptr),
    };
    EXPECT_EQ(dc.Calls(), expected);
    EXPECT_EQ(dc.Texts(), std::vector<std::string>{"40"});
}

TEST(RecordingDC, SelectObjectReturnsThePenItReplaces) {
    CRecordingDC dc;
    CPen first(PS_SOLID, 2, kDrawingPenColor);
    CPen second(PS_SOLID, 2, kErasePenColor);

    EXPECT_EQ(dc.SelectObject(&first), nullptr);
    EXPECT_EQ(dc.SelectObject(&second), &first);
    EXPECT_EQ(dc.SelectObject(nullptr), &second);
    EXPECT_EQ(dc.CurrentPen(), nullptr);
}

TEST(RecordingDC, PenOfACallIsACopyThatOutlivesThePen) {
    CRecordingDC dc;
    dc.LineTo(1, 1);
    {
        CPen pen(PS_SOLID, 2, kErasePenColor);
        dc.SelectObject(&pen);
        dc.LineTo(2, 2);
        pen.CreatePen(PS_SOLID, 3, kDrawingPenColor);
        dc.LineTo(3, 3);
        dc.SelectObject(nullptr);
    }
    dc.LineTo(4, 4);

    const std::vector<DCSegment> segments = dc.Segments();
    ASSERT_EQ(segments.size(), 4u);
    EXPECT_EQ(segments[0].pen, PenSnapshot{});
    EXPECT_EQ(segments[1].pen, (PenSnapshot{PS_SOLID, 2, kErasePenColor}));
    EXPECT_EQ(segments[2].pen, (PenSnapshot{PS_SOLID, 3, kDrawingPenColor}));
    EXPECT_EQ(segments[3].pen, PenSnapshot{});
}

TEST(RecordingDC, SegmentsStartAtTheCurrentPosition) {
    CRecordingDC dc;
    dc.LineTo(10, 0);
    dc.MoveTo(5, 5);
    dc.LineTo(6, 7);
    dc.LineTo(8, 9);
    dc.Clear();
    dc.LineTo(1, 1);

    ASSERT_EQ(dc.Segments().size(), 1u);
    EXPECT_EQ(dc.Segments()[0].from, CPoint(8, 9));
    EXPECT_EQ(dc.Segments()[0].to, CPoint(1, 1));
}

TEST(RecordingDC, SameFigureIgnoresOnlyThePen) {
    CRecordingDC drawn;
    CRecordingDC erased;
    CPen drawing(PS_SOLID, 2, kDrawingPenColor);
    CPen erase(PS_SOLID, 2, kErasePenColor);
    drawn.SelectObject(&drawing);
    erased.SelectObject(&erase);
    drawn.TextOut(1, 2, "10");
    erased.TextOut(1, 2, "10");
    erased.TextOut(1, 2, "20");

    EXPECT_NE(drawn.Calls()[1], erased.Calls()[1]);
    EXPECT_TRUE(drawn.Calls()[1].SameFigureAs(erased.Calls()[1]));
    EXPECT_FALSE(drawn.Calls()[1].SameFigureAs(erased.Calls()[2]));
}

TEST(RecordingDC, FiguresLeaveOutSelectionsAndPens) {
    CRecordingDC dc;
    CPen pen(PS_SOLID, 2, kErasePenColor);
    dc.SelectObject(&pen);
    dc.MoveTo(1, 2);

    EXPECT_EQ(dc.Figures(), std::vector<DCCall>{DCCall::MoveTo(1, 2)});
}

TEST(RecordingDC, DescribesACallForFailureMessages) {
    CRecordingDC dc;
    CPen pen(PS_SOLID, 2, kDrawingPenColor);
    dc.SelectObject(&pen);
    dc.RoundRect(343, 275, 355, 285, 5, 2);

    EXPECT_EQ(Describe(dc.Calls()[1]),
              "RoundRect(343, 275, 355, 285, 5, 2) pen 2px #641ee6 style 0");
}

}  // namespace
