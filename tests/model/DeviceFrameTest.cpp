#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "Cross.h"
#include "Device.h"
#include "Pulley.h"
#include "RecordingDC.h"
#include "RowName.h"
#include "Scale.h"

namespace {

void Hang(CDevice& device, std::initializer_list<int> indices) {
    for (int i : indices) {
        device.GetCargo()[i].Select(true);
    }
    device.SumMass();
}

std::vector<DCCall> Concatenate(std::initializer_list<std::vector<DCCall>> parts) {
    std::vector<DCCall> all;
    for (const std::vector<DCCall>& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// What the parts draw when laid out on `rect` about `axis` and turned to `angle`, each by itself.
std::vector<DCCall> CrossFigures(CRect rect, CPoint axis, double angle) {
    CCross cross;
    cross.Layout(rect, axis, 0.0);
    CRecordingDC dc;
    cross.Draw(&dc, angle);
    return dc.Figures();
}

std::vector<DCCall> PulleyFigures(double factor, CRect rect, CPoint axis, double angle) {
    CPulley pulley(factor);
    pulley.Layout(rect, axis);
    CRecordingDC dc;
    pulley.Draw(&dc, angle);
    return dc.Figures();
}

std::vector<DCCall> ScaleFigures(CRect rect) {
    CScale scale;
    scale.Layout(rect);
    CRecordingDC dc;
    scale.Draw(&dc);
    return dc.Figures();
}

struct LayoutRow {
    const char* name;
    CRect rect;
    int pulley;
    double pixPerCm;
    CPoint axis;
    int smallRadius;
    int bigRadius;
    CPoint threadEnd;
    CPoint scaleTop;
    int stickLength;
};

void PrintTo(const LayoutRow& row, std::ostream* os) {
    *os << row.name;
}

const LayoutRow kLayoutRows[] = {
    {"W 1000 x H 700, small step",
     CRect(0, 0, 1000, 700),
     1,
     8.0,
     {333, 200},
     16,
     32,
     {349, 280},
     {500, 280},
     400},
    // The thread end starts from the untruncated 1000 / 125 too.
    {"W 1000 x H 700, big step",
     CRect(0, 0, 1000, 700),
     2,
     8.0,
     {333, 200},
     16,
     32,
     {365, 280},
     {500, 280},
     400},
    {"W 688 x H 500, small step",
     CRect(0, 0, 688, 500),
     1,
     5.0,
     {229, 137},
     11,
     22,
     {240, 191},
     {344, 192},
     275},
    // The thread end is level with the 0 cm mark here, or a pixel above it.
    {"W 937 x H 640, big step",
     CRect(0, 0, 937, 640),
     2,
     7.0,
     {312, 187},
     14,
     29,
     {341, 261},
     {468, 262},
     374},
};

class DeviceLayoutOfSize : public testing::TestWithParam<LayoutRow> {};

TEST_P(DeviceLayoutOfSize, DerivesThePictureFromTheClientSize) {
    const LayoutRow& row = GetParam();
    CDevice device;
    device.SetPulley(row.pulley);
    device.Layout(row.rect);

    EXPECT_EQ(device.GetPixPerCm(), row.pixPerCm);
    EXPECT_EQ(device.GetAxis(), row.axis);
    EXPECT_EQ(device.GetSmallPulley().GetRadius(), row.smallRadius);
    EXPECT_EQ(device.GetBigPulley().GetRadius(), row.bigRadius);
    EXPECT_EQ(device.GetSmallPulley().GetCenter(), row.axis);
    EXPECT_EQ(device.GetThreadEnd(), row.threadEnd);
    EXPECT_EQ(device.GetStack(), row.threadEnd);
    EXPECT_EQ(device.GetScale().GetTop(), row.scaleTop);
    EXPECT_EQ(device.GetScale().GetBottom(), CPoint(row.scaleTop.x, row.rect.bottom));
    EXPECT_EQ(device.GetCross().GetStick().GetLength(), row.stickLength);
    EXPECT_EQ(device.GetCross().GetWeight1().GetDistance(), row.stickLength / 10);
    EXPECT_EQ(device.GetCross().GetStick2().GetAngle(), 0.5233333333333333);
}

INSTANTIATE_TEST_SUITE_P(, DeviceLayoutOfSize, testing::ValuesIn(kLayoutRows), RowNamed());

struct CargoLayoutRow {
    const char* name;
    int width;
    int height;
    int widths[5];
};

void PrintTo(const CargoLayoutRow& row, std::ostream* os) {
    *os << row.name;
}

const CargoLayoutRow kCargoLayoutRows[] = {
    {"W 1000", 1000, 10, {10, 15, 20, 25, 30}},
    {"W 880", 880, 8, {8, 13, 17, 22, 26}},
};

class DeviceLayoutOfCargo : public testing::TestWithParam<CargoLayoutRow> {};

TEST_P(DeviceLayoutOfCargo, LaysOutFiveUnselectedCargoWeights) {
    const CargoLayoutRow& row = GetParam();
    const double masses[5] = {0.02, 0.03, 0.04, 0.05, 0.06};
    CDevice device;
    device.Layout(CRect(0, 0, row.width, 640));
    Hang(device, {0, 3});
    device.Layout(CRect(0, 0, row.width, 640));
    for (int i = 0; i < CDevice::kCargoCount; ++i) {
        SCOPED_TRACE("cargo " + std::to_string(i));
        const CCargo& cargo = device.GetCargo()[i];
        EXPECT_EQ(cargo.GetHeight(), row.height);
        EXPECT_EQ(cargo.GetWidth(), row.widths[i]);
        EXPECT_EQ(cargo.GetMass(), masses[i]);
        EXPECT_FALSE(cargo.IsSelected());
    }
}

INSTANTIATE_TEST_SUITE_P(, DeviceLayoutOfCargo, testing::ValuesIn(kCargoLayoutRows), RowNamed());

TEST(DeviceFrame, DrawsCrossPulleysScaleThreadAndCargoInOrder) {
    const CRect client(0, 0, 1000, 700);
    const CPoint axis(333, 200);
    CDevice device;
    device.Layout(client);
    Hang(device, {0, 2});
    device.Step(10);
    device.Step(10);
    const double angle = device.GetAngle();
    ASSERT_GT(angle, 0.0);

    CRecordingDC dc;
    device.Draw(&dc);

    const std::vector<DCCall> expected = Concatenate({
        CrossFigures(client, axis, angle),
        PulleyFigures(4.0, client, axis, angle),
        PulleyFigures(2.0, client, axis, angle),
        ScaleFigures(client),
        {DCCall::MoveTo(349, 200), DCCall::LineTo(349, 280)},
        {DCCall::RoundRect(344, 275, 354, 285, 5, 2), DCCall::RoundRect(339, 265, 359, 275, 5, 2)},
    });
    EXPECT_EQ(dc.Figures(), expected);
    EXPECT_EQ(device.GetStack(), CPoint(349, 260));
    EXPECT_EQ(device.GetCargo()[2].GetPos(), CPoint(349, 270));
}

struct ThreadRow {
    const char* name;
    CRect rect;
    int pulley;
    CPoint from;
    CPoint to;
};

void PrintTo(const ThreadRow& row, std::ostream* os) {
    *os << row.name;
}

const ThreadRow kThreadRows[] = {
    {"W 1000, small step", CRect(0, 0, 1000, 700), 1, {349, 200}, {349, 280}},
    {"W 1000, big step", CRect(0, 0, 1000, 700), 2, {365, 200}, {365, 280}},
    // axis.y 137 with the divisor 25 gives 10, the step's radius 11: the thread leans.
    {"W 688, small step", CRect(0, 0, 688, 500), 1, {239, 137}, {240, 191}},
};

class DeviceFrameThread : public testing::TestWithParam<ThreadRow> {};

TEST_P(DeviceFrameThread, ThreadRunsFromTheRimToTheThreadEnd) {
    const ThreadRow& row = GetParam();
    CDevice device;
    device.Layout(row.rect);
    if (row.pulley != device.GetPulley()) {
        device.SetPulley(row.pulley);
    }
    CRecordingDC dc;
    device.Draw(&dc);

    const std::vector<DCCall> figures = dc.Figures();
    const std::vector<DCCall> thread(figures.end() - 2, figures.end());
    EXPECT_EQ(thread, (std::vector<DCCall>{DCCall::MoveTo(row.from.x, row.from.y),
                                           DCCall::LineTo(row.to.x, row.to.y)}));
    EXPECT_EQ(device.GetStack(), row.to);
}

INSTANTIATE_TEST_SUITE_P(, DeviceFrameThread, testing::ValuesIn(kThreadRows), RowNamed());

TEST(DeviceFrame, EraseRedrawsTheSameFigures) {
    CDevice device;
    device.Layout(CRect(0, 0, 882, 640));
    device.SetPulley(2);
    Hang(device, {1, 3, 4});
    for (int i = 0; i < 37; ++i) {
        device.Step(10);
    }
    CPen drawing(PS_SOLID, kPenWidth, kDrawingPenColor);
    CPen erase(PS_SOLID, kPenWidth, kErasePenColor);

    CRecordingDC drawn;
    drawn.SelectObject(&drawing);
    device.Draw(&drawn);
    CRecordingDC erased;
    erased.SelectObject(&erase);
    device.Draw(&erased);

    EXPECT_EQ(erased.Figures(), drawn.Figures());
    // Pictures never select a pen of their own.
    EXPECT_EQ(drawn.Only(DCOp::SelectObject).size(), 1u);
    EXPECT_EQ(erased.Only(DCOp::SelectObject).size(), 1u);
    for (const DCCall& call : erased.Drawing()) {
        EXPECT_EQ(call.pen, PenSnapshot::Of(&erase)) << Describe(call);
    }
}

TEST(DeviceFrame, DrawChangesNoPhysicalValue) {
    CDevice device;
    device.Layout(CRect(0, 0, 882, 640));
    Hang(device, {0, 4});
    for (int i = 0; i < 25; ++i) {
        device.Step(10);
    }
    const double velocity = device.GetVelocity();
    const double path = device.GetPath();
    const double angle = device.GetAngle();
    const double mass = device.GetMass();
    const double inertia = device.GetInertia();
    const CPoint threadEnd = device.GetThreadEnd();

    CRecordingDC dc;
    device.Draw(&dc);
    device.Draw(&dc);

    EXPECT_EQ(device.GetVelocity(), velocity);
    EXPECT_EQ(device.GetPath(), path);
    EXPECT_EQ(device.GetAngle(), angle);
    EXPECT_EQ(device.GetMass(), mass);
    EXPECT_EQ(device.GetInertia(), inertia);
    EXPECT_EQ(device.GetThreadEnd(), threadEnd);
    EXPECT_EQ(device.GetPulley(), 1);
    // Two cargo weights of 8 pixels stacked up from the thread end.
    EXPECT_EQ(device.GetStack(), CPoint(threadEnd.x, threadEnd.y - 16));
}

TEST(DeviceFrame, WithoutCargoTheStackStaysAtTheThreadEnd) {
    CDevice device;
    device.Layout(CRect(0, 0, 1000, 700));
    CRecordingDC dc;
    device.Draw(&dc);

    EXPECT_TRUE(dc.Only(DCOp::RoundRect).empty());
    EXPECT_EQ(device.GetStack(), CPoint(349, 280));
}

TEST(DeviceFrame, CargoStaysDrawableAfterTheThreadEndSaturates) {
    CDevice device;
    device.Layout(CRect(0, 0, 882, 640));
    device.SetPulley(2);
    Hang(device, {0, 1, 2, 3, 4});
    while (device.GetThreadEnd().y < INT_MAX && device.GetPath() < 1.0e7) {
        device.Step(10);
    }
    ASSERT_EQ(device.GetThreadEnd().y, INT_MAX);

    CRecordingDC dc;
    device.Draw(&dc);
    const std::vector<DCCall> cargo = dc.Only(DCOp::RoundRect);
    ASSERT_EQ(cargo.size(), 5u);
    EXPECT_EQ(cargo[0].rect, CRect(318, INT_MAX - 4, 326, INT_MAX));
    EXPECT_EQ(device.GetStack(), CPoint(322, INT_MAX - 5 * 8));
}

}  // namespace
