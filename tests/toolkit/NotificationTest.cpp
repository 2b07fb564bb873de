#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>
#include <ostream>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "RowName.h"
#include "TestDialog.h"

namespace {

using Log = std::vector<std::string>;

// A built test dialog on screen, the slider's range that of the laboratory (20 to 100).
class ToolkitNotification : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dialog.Create());
        m_dialog.m_slider.SetRange(20, 100);
        m_dialog.ShowWindow(SW_SHOW);
        m_dialog.GetWidget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_dialog.GetWidget()));
        m_dialog.ClearLog();
    }

    CTestDialog m_dialog;
};

TEST_F(ToolkitNotification, AnEditByTheUserGivesUpdateThenChange) {
    QTest::keyClick(m_dialog.Edit(IDC_FIRST), Qt::Key_5);
    EXPECT_EQ(m_dialog.m_log, (Log{"EN_UPDATE 1001", "EN_CHANGE 1001"}));
    EXPECT_EQ(m_dialog.Edit(IDC_FIRST)->text().toStdString(), "05");
}

TEST_F(ToolkitNotification, WhatTheProgramWritesIntoAControlRunsNoHandler) {
    m_dialog.m_dFirst = 12.5;
    m_dialog.m_dSecond = 0.2;
    ASSERT_TRUE(m_dialog.UpdateData(FALSE));
    m_dialog.GetDlgItem(IDC_FIRST)->SetWindowText("77");
    m_dialog.m_slider.SetPos(55);
    m_dialog.m_slider.SetRangeMin(60);
    m_dialog.m_slider.SetRangeMax(90);

    EXPECT_TRUE(m_dialog.m_log.empty()) << m_dialog.m_log.front();
    EXPECT_EQ(m_dialog.Edit(IDC_FIRST)->text().toStdString(), "77");
    EXPECT_EQ(m_dialog.Edit(IDC_SECOND)->text().toStdString(), "0.2");
    EXPECT_EQ(m_dialog.m_slider.GetPos(), 60);
}

TEST_F(ToolkitNotification, ClicksOnButtonsGiveClickedAndButtonsKeepTheirOwnMarks) {
    QAbstractButton* check = m_dialog.Button(IDC_CHECK);
    QAbstractButton* one = m_dialog.Button(IDC_ONE);
    QAbstractButton* two = m_dialog.Button(IDC_TWO);
    EXPECT_FALSE(one->isChecked());
    EXPECT_FALSE(two->isChecked());

    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_TRUE(check->isChecked());
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_FALSE(check->isChecked());
    QTest::mouseClick(one, Qt::LeftButton);
    QTest::mouseClick(two, Qt::LeftButton);
    EXPECT_FALSE(one->isChecked());
    EXPECT_TRUE(two->isChecked());
    QTest::mouseClick(two, Qt::LeftButton);
    EXPECT_TRUE(two->isChecked());
    QTest::mouseClick(m_dialog.Button(IDC_LAST), Qt::LeftButton);

    EXPECT_EQ(m_dialog.m_log, (Log{"BN_CLICKED 1007", "BN_CLICKED 1007", "BN_CLICKED 1013",
                                   "BN_CLICKED 1014", "BN_CLICKED 1014", "BN_CLICKED 1015"}));
}

TEST_F(ToolkitNotification, DraggingTheThumbTracksAndGivesThePositionOnlyWhenLetGo) {
    QSlider* slider = m_dialog.Slider();
    QTest::mousePress(slider, Qt::LeftButton, {}, ThumbCentre(*slider, 20));
    QTest::mouseMove(slider, ThumbCentre(*slider, 40));
    QTest::mouseMove(slider, ThumbCentre(*slider, 55));
    EXPECT_EQ(m_dialog.m_log, (Log{"WM_HSCROLL TB_THUMBTRACK 40 from 1005 at 40",
                                   "WM_HSCROLL TB_THUMBTRACK 55 from 1005 at 55"}));
    m_dialog.ClearLog();

    QTest::mouseRelease(slider, Qt::LeftButton, {}, ThumbCentre(*slider, 55));

    EXPECT_EQ(m_dialog.m_log, (Log{"WM_HSCROLL TB_THUMBPOSITION 55 from 1005 at 55",
                                   "WM_HSCROLL TB_ENDTRACK 0 from 1005 at 55"}));
}

TEST_F(ToolkitNotification, AThumbLetGoWhereItWasPressedStillGivesItsPosition) {
    QSlider* slider = m_dialog.Slider();
    QTest::mouseClick(slider, Qt::LeftButton, {}, ThumbCentre(*slider, 20));
    EXPECT_EQ(m_dialog.m_log, (Log{"WM_HSCROLL TB_THUMBPOSITION 20 from 1005 at 20",
                                   "WM_HSCROLL TB_ENDTRACK 0 from 1005 at 20"}));
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    const char* code;
    int position;  // after the key, from 50; a page is a fifth of the range, 16
};

void PrintTo(const KeyCase& row, std::ostream* os) {
    *os << row.name;
}

const KeyCase kKeyCases[] = {
    {"right arrow", Qt::Key_Right, "TB_LINEDOWN", 51},
    {"down arrow", Qt::Key_Down, "TB_LINEDOWN", 51},
    {"left arrow", Qt::Key_Left, "TB_LINEUP", 49},
    {"up arrow", Qt::Key_Up, "TB_LINEUP", 49},
    {"page down", Qt::Key_PageDown, "TB_PAGEDOWN", 66},
    {"page up", Qt::Key_PageUp, "TB_PAGEUP", 34},
    {"home", Qt::Key_Home, "TB_TOP", 20},
    {"end", Qt::Key_End, "TB_BOTTOM", 100},
};

class ToolkitNotificationKey : public ToolkitNotification,
                               public testing::WithParamInterface<KeyCase> {};

TEST_P(ToolkitNotificationKey, KeysMoveTheThumbWithTheClassicCodesEachFollowedByTheEnd) {
    const KeyCase& row = GetParam();
    m_dialog.m_slider.SetPos(50);
    m_dialog.ClearLog();
    QTest::keyClick(m_dialog.Slider(), row.key);
    const std::string at = " 0 from 1005 at " + std::to_string(row.position);
    EXPECT_EQ(m_dialog.m_log,
              (Log{std::string("WM_HSCROLL ") + row.code + at, "WM_HSCROLL TB_ENDTRACK" + at}));
}

INSTANTIATE_TEST_SUITE_P(, ToolkitNotificationKey, testing::ValuesIn(kKeyCases), RowNamed());

struct TrackClickCase {
    const char* name;
    int thumbAt;
    int clickAt;  // a position in the track, well away from the thumb
    const char* code;
    int position;
};

void PrintTo(const TrackClickCase& row, std::ostream* os) {
    *os << row.name;
}

const TrackClickCase kTrackClickCases[] = {
    {"right of the thumb", 20, 90, "TB_PAGEDOWN", 36},
    {"left of the thumb", 90, 25, "TB_PAGEUP", 74},
};

class ToolkitNotificationTrackClick : public ToolkitNotification,
                                      public testing::WithParamInterface<TrackClickCase> {};

TEST_P(ToolkitNotificationTrackClick, AClickInTheTrackBesideTheThumbPagesTowardIt) {
    const TrackClickCase& row = GetParam();
    QSlider* slider = m_dialog.Slider();
    m_dialog.m_slider.SetPos(row.thumbAt);
    m_dialog.ClearLog();
    const QPoint target = ThumbCentre(*slider, row.clickAt);
    QTest::mousePress(slider, Qt::LeftButton, {}, target);
    const std::string at = " 0 from 1005 at " + std::to_string(row.position);
    EXPECT_EQ(m_dialog.m_log, (Log{std::string("WM_HSCROLL ") + row.code + at}));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, target);
    EXPECT_EQ(m_dialog.m_log.back(), "WM_HSCROLL TB_ENDTRACK" + at);
    EXPECT_EQ(m_dialog.m_log.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(, ToolkitNotificationTrackClick, testing::ValuesIn(kTrackClickCases),
                         RowNamed());

TEST_F(ToolkitNotification, TheWheelMovesALinePerNotchAndTheMiddleButtonNothing) {
    QSlider* slider = m_dialog.Slider();
    m_dialog.m_slider.SetPos(50);
    const QPoint centre = ThumbCentre(*slider, 50);
    QWheelEvent up(centre, slider->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(slider, &up);
    QTest::mouseClick(slider, Qt::MiddleButton, {}, ThumbCentre(*slider, 90));

    EXPECT_EQ(m_dialog.m_log, (Log{"WM_HSCROLL TB_LINEUP 0 from 1005 at 49",
                                   "WM_HSCROLL TB_ENDTRACK 0 from 1005 at 49"}));
    EXPECT_EQ(m_dialog.m_slider.GetPos(), 49);
}

}  // namespace
