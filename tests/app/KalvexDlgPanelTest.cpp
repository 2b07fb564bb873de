#include <gtest/gtest.h>

#include <QTest>
#include <climits>
#include <string>
#include <vector>

#include "BoundedWait.h"
#include "DialogDriver.h"
#include "LabDialog.h"
#include "Laboratory.h"
#include "Resource.h"
#include "RowName.h"

namespace {

using Texts = std::vector<std::string>;

class KalvexDlgPanel : public CLabDialogFixture {
protected:
    CRect Marker() const {
        const CDeviceRead read;
        return g_device.GetScale().GetMarker();
    }
    int WeightDistance() const {
        const CDeviceRead read;
        return g_device.GetCross().GetWeight1().GetDistance();
    }
};

struct CargoCase {
    const char* name;
    int id;
    const char* mass;
    bool selected[CDevice::kCargoCount];
};

// Each click after the clicks before it.
const CargoCase kCargoSteps[] = {
    {"20 grams on", IDC_CARGO20, "0.02", {true, false, false, false, false}},
    {"30 grams on", IDC_CARGO30, "0.05", {true, true, false, false, false}},
    {"20 grams off again", IDC_CARGO20, "0.03", {false, true, false, false, false}},
    {"20 grams on once more", IDC_CARGO20, "0.05", {true, true, false, false, false}},
    {"40 grams on", IDC_CARGO40, "0.09", {true, true, true, false, false}},
    {"50 grams on", IDC_CARGO50, "0.14", {true, true, true, true, false}},
    {"60 grams on: all five", IDC_CARGO60, "0.2", {true, true, true, true, true}},
    {"60 grams off", IDC_CARGO60, "0.14", {true, true, true, true, false}},
};

class KalvexDlgPanelCargo : public KalvexDlgPanel,
                            public testing::WithParamInterface<std::size_t> {};

TEST_P(KalvexDlgPanelCargo, EachCargoClickFlipsOneWeightAndShowsTheTotalMass) {
    for (std::size_t i = 0; i < GetParam(); ++i) {
        m_dialog.Click(kCargoSteps[i].id);
    }
    const CargoCase& row = kCargoSteps[GetParam()];
    const QImage before = m_dialog.Image();

    m_dialog.Click(row.id);

    EXPECT_EQ(m_dialog.Text(IDC_MASS), row.mass);
    EXPECT_EQ(m_dialog.Button(row.id)->isChecked(), row.selected[row.id - IDC_CARGO20]);
    {
        const CDeviceRead read;
        for (int i = 0; i < CDevice::kCargoCount; ++i) {
            EXPECT_EQ(g_device.GetCargo()[i].IsSelected(), row.selected[i]) << "cargo " << i;
        }
        EXPECT_TRUE(ErasedAndRedrawn(before, m_dialog.Image(), Drawn(g_device), kErasePenColor));
    }
    EXPECT_TRUE(m_messages.Texts().empty());
}

INSTANTIATE_TEST_SUITE_P(, KalvexDlgPanelCargo, StepsOf(kCargoSteps), StepNamed(kCargoSteps));

TEST_F(KalvexDlgPanel, TakingACargoOffErasesItWithTheErasePen) {
    m_dialog.Click(IDC_CARGO50);
    const QImage before = m_dialog.Image();
    int erased = 0;

    m_dialog.Click(IDC_CARGO50);

    EXPECT_EQ(m_dialog.Text(IDC_MASS), "0");
    EXPECT_TRUE(
        ErasedAndRedrawn(before, m_dialog.Image(), DrawnLaboratory(), kErasePenColor, &erased));
    EXPECT_GT(erased, 0) << "the weight's outline is gone";
}

struct ThumbCase {
    const char* name;
    int position;
    const char* shown;
    double radius;     // m
    int distance;      // pixels: (352 * position) / 200
    bool weightsMove;  // from where the step before left them; 35 pixels at the start
};

// Each release after the releases before it.
const ThumbCase kThumbSteps[] = {
    {"thumb released at 20", 20, "0.05", 0.05, 35, false},
    {"thumb released at 55", 55, "0.1375", 0.1375, 96, true},
    {"thumb released at 100", 100, "0.25", 0.25, 176, true},
};

class KalvexDlgPanelThumb : public KalvexDlgPanel,
                            public testing::WithParamInterface<std::size_t> {};

TEST_P(KalvexDlgPanelThumb, ReleasingTheThumbMovesTheWeightsAndSetsR) {
    for (std::size_t i = 0; i < GetParam(); ++i) {
        DragThumbTo(m_dialog.Slider(), kThumbSteps[i].position);
    }
    const ThumbCase& row = kThumbSteps[GetParam()];
    const QImage before = m_dialog.Image();
    int erased = 0;

    DragThumbTo(m_dialog.Slider(), row.position);

    EXPECT_EQ(m_dialog.m_slider.GetPos(), row.position);
    EXPECT_EQ(m_dialog.Text(IDC_RADIUS), row.shown);
    EXPECT_EQ(WeightDistance(), row.distance);
    {
        const CDeviceRead read;
        EXPECT_EQ(g_device.GetWeightRadius(), row.radius);
        EXPECT_EQ(g_device.GetInertia(), 0.8 * row.radius * row.radius + 0.004);
    }
    EXPECT_TRUE(
        ErasedAndRedrawn(before, m_dialog.Image(), DrawnLaboratory(), kPaleErasePenColor, &erased));
    EXPECT_EQ(erased > 0, row.weightsMove);
    EXPECT_TRUE(m_messages.Texts().empty());
}

INSTANTIATE_TEST_SUITE_P(, KalvexDlgPanelThumb, StepsOf(kThumbSteps), StepNamed(kThumbSteps));

struct SlideCase {
    const char* name;
    std::function<void(QSlider*)> act;
    int position;
};

// Each key or click after those before it.
const SlideCase kSlideSteps[] = {
    {"Right arrow", [](QSlider* slider) { QTest::keyClick(slider, Qt::Key_Right); }, 21},
    {"Page Down", [](QSlider* slider) { QTest::keyClick(slider, Qt::Key_PageDown); }, 37},
    {"End", [](QSlider* slider) { QTest::keyClick(slider, Qt::Key_End); }, 100},
    {"Left arrow", [](QSlider* slider) { QTest::keyClick(slider, Qt::Key_Left); }, 99},
    {"click beside the thumb",
     [](QSlider* slider) {
         QTest::mouseClick(slider, Qt::LeftButton, {}, ThumbCentre(*slider, 20));
     },
     83},
};

class KalvexDlgPanelSlide : public KalvexDlgPanel,
                            public testing::WithParamInterface<std::size_t> {};

TEST_P(KalvexDlgPanelSlide, KeysAndClicksBesideTheThumbMoveOnlyTheSlider) {
    const QImage atRest = m_dialog.Image();
    for (std::size_t i = 0; i < GetParam(); ++i) {
        kSlideSteps[i].act(m_dialog.Slider());
    }
    const SlideCase& row = kSlideSteps[GetParam()];

    row.act(m_dialog.Slider());

    EXPECT_EQ(m_dialog.m_slider.GetPos(), row.position);
    EXPECT_EQ(m_dialog.Text(IDC_RADIUS), "0");
    EXPECT_EQ(WeightDistance(), 35);
    EXPECT_EQ(m_dialog.Image(), atRest);
    const CDeviceRead read;
    EXPECT_EQ(g_device.GetWeightRadius(), 0.05);
}

INSTANTIATE_TEST_SUITE_P(, KalvexDlgPanelSlide, StepsOf(kSlideSteps), StepNamed(kSlideSteps));

struct HeightCase {
    const char* name;
    const char* text;
    CRect marker;
    Texts messages;
};

const char* const kRange = "Please enter a number between 0 and 150.";
const char* const kNumber = "Please enter a number.";

// Each entry after the entries before it.
const HeightCase kHeightSteps[] = {
    {"h = 10", "10", {441, 316, 471, 325}, {}},
    {"h = 12.34, 86.38 pixels", "12.34", {441, 332, 471, 341}, {}},
    {"abc leaves the marker", "abc", {441, 332, 471, 341}, {kNumber, kNumber}},
    {"h = 0", "0", {441, 246, 471, 255}, {}},
    {"h = 150, below the window", "150", {441, 1296, 471, 1305}, {}},
    {"h = -1, above the 0 mark", "-1", {441, 239, 471, 248}, {kRange, kRange}},
    {"h = 1e9 at the int bound", "1e9", {441, INT_MAX, 471, INT_MAX}, {kRange, kRange}},
    {"h = -1e9 at the other int bound", "-1e9", {441, INT_MIN, 471, INT_MIN}, {kRange, kRange}},
    {"h = 5 after them", "5", {441, 281, 471, 290}, {}},
};

class KalvexDlgPanelHeight : public KalvexDlgPanel,
                             public testing::WithParamInterface<std::size_t> {};

// The window is 882 pixels wide: 7 pixels per cm, the 0 cm mark at (441, 246).
TEST_P(KalvexDlgPanelHeight, TheHeightMovesTheMarkerHCentimetresBelowTheZeroMark) {
    for (std::size_t i = 0; i < GetParam(); ++i) {
        ReplaceText(m_dialog.Field(IDC_HEIGHT), kHeightSteps[i].text);
    }
    const HeightCase& row = kHeightSteps[GetParam()];
    m_messages.Clear();

    ReplaceText(m_dialog.Field(IDC_HEIGHT), row.text);

    EXPECT_EQ(Marker(), row.marker);
    EXPECT_EQ(m_messages.Texts(), row.messages);
    EXPECT_EQ(m_dialog.Text(IDC_HEIGHT), row.text);
}

INSTANTIATE_TEST_SUITE_P(, KalvexDlgPanelHeight, StepsOf(kHeightSteps), StepNamed(kHeightSteps));

// Only the scale is erased and drawn again: where the old marker line crossed the thread, the
// thread keeps a pale gap.
TEST_F(KalvexDlgPanel, TheMarkerIsErasedWithThePalePenAndRedrawnWithTheScaleOnly) {
    const QImage scaleBefore = DrawnScale();
    int erased = 0;

    ReplaceText(m_dialog.Field(IDC_HEIGHT), "10");

    EXPECT_TRUE(
        ErasedAndRedrawn(scaleBefore, m_dialog.Image(), DrawnScale(), kPaleErasePenColor, &erased));
    EXPECT_GT(erased, 0);
    EXPECT_EQ(m_dialog.Image().pixel(307, 245), Rgb(kPaleErasePenColor)) << "the thread's gap";
}

TEST_F(KalvexDlgPanel, TheHeightMovesTheMarkerDuringARun) {
    CFrameGate gate;
    m_dialog.Click(IDC_START);
    ASSERT_TRUE(gate.Frames(2));

    ReplaceText(m_dialog.Field(IDC_HEIGHT), "10");

    EXPECT_EQ(g_device.GetScale().GetMarker(), CRect(441, 316, 471, 325));
    m_dialog.Click(IDC_STOP);
}

struct PulleyCase {
    const char* name;
    int id;
    int pulley;
    bool threadMoves;
};

// Each click after the clicks before it.
const PulleyCase kPulleySteps[] = {
    {"big pulley", IDC_BIG_PULLEY, 2, true},
    {"big pulley again", IDC_BIG_PULLEY, 2, false},
    {"small pulley", IDC_SMALL_PULLEY, 1, true},
};

class KalvexDlgPanelPulley : public KalvexDlgPanel,
                             public testing::WithParamInterface<std::size_t> {};

TEST_P(KalvexDlgPanelPulley, ThePulleyButtonsChooseTheStepBetweenRuns) {
    for (std::size_t i = 0; i < GetParam(); ++i) {
        m_dialog.Click(kPulleySteps[i].id);
    }
    const PulleyCase& row = kPulleySteps[GetParam()];
    const QImage before = m_dialog.Image();
    int erased = 0;

    m_dialog.Click(row.id);

    EXPECT_TRUE(m_dialog.Button(row.id)->isChecked());
    const CDeviceRead read;
    EXPECT_EQ(g_device.GetPulley(), row.pulley);
    EXPECT_EQ(g_device.GetPulleyRadius(), row.pulley * 0.02);
    EXPECT_TRUE(
        ErasedAndRedrawn(before, m_dialog.Image(), Drawn(g_device), kErasePenColor, &erased));
    EXPECT_EQ(erased > 0, row.threadMoves);
}

INSTANTIATE_TEST_SUITE_P(, KalvexDlgPanelPulley, StepsOf(kPulleySteps), StepNamed(kPulleySteps));

TEST_F(KalvexDlgPanel, NewExperimentPutsTheMovingPartsBackAndKeepsTheTime) {
    m_dialog.Click(IDC_CARGO30);
    {
        CFrameGate gate;
        m_dialog.Click(IDC_START);
        ASSERT_TRUE(gate.Frames(40));
        m_dialog.Click(IDC_STOP);
    }
    ASSERT_TRUE(WorkersEnded());
    const std::string time = m_dialog.Text(IDC_TIME);
    const QImage before = m_dialog.Image();
    int erased = 0;

    m_dialog.Click(IDC_NEW_EXPERIMENT);

    EXPECT_EQ(m_dialog.Text(IDC_TIME), time);
    EXPECT_EQ(m_dialog.Text(IDC_MASS), "0.03");
    EXPECT_TRUE(
        ErasedAndRedrawn(before, m_dialog.Image(), DrawnLaboratory(), kErasePenColor, &erased));
    EXPECT_GT(erased, 0) << "the fallen cargo is erased";
    const CDeviceRead read;
    EXPECT_EQ(g_device.GetPath(), 0.0);
    EXPECT_EQ(g_device.GetVelocity(), 0.0);
    EXPECT_EQ(g_device.GetAngle(), 0.0);
    EXPECT_TRUE(g_device.GetCargo()[1].IsSelected());
}

}  // namespace
