#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ostream>
#include <thread>

#include "BoundedWait.h"
#include "LabDialog.h"
#include "Laboratory.h"
#include "Resource.h"
#include "RowName.h"
#include "WinThread.h"

namespace {

class KalvexDlgRun : public CLabDialogFixture {
protected:
    // Stops the run and waits for its worker, without the gate.
    void StopAndWait() {
        m_dialog.Click(IDC_STOP);
        ASSERT_TRUE(WorkersEnded());
    }
};

// The apparatus of the laboratory's start, with the 60 g cargo on, after `steps` steps.
struct CReference {
    explicit CReference(int steps) {
        LayOut(device);
        device.GetCargo()[4].Select(true);
        device.SumMass();
        for (int i = 0; i < steps; ++i) {
            device.Step(10);
        }
    }
    CDevice device;
};

struct FramesCase {
    const char* name;
    int frames;
    const char* shown;
};

void PrintTo(const FramesCase& row, std::ostream* os) {
    *os << row.name;
}

const FramesCase kFramesCases[] = {
    {"one frame", 1, "0.01"},
    {"7 frames", 7, "0.07"},
    {"123 frames", 123, "1.23"},
};

class KalvexDlgRunFrames : public KalvexDlgRun, public testing::WithParamInterface<FramesCase> {};

TEST_P(KalvexDlgRunFrames, StopAfterSomeFramesShowsTheirModelTime) {
    const FramesCase& row = GetParam();
    CFrameGate gate;
    m_dialog.Click(IDC_START);
    EXPECT_EQ(m_dialog.Text(IDC_TIME), "0");
    ASSERT_TRUE(gate.Frames(row.frames));
    EXPECT_EQ(g_nElapsed, 10 * row.frames);

    m_dialog.Click(IDC_STOP);

    EXPECT_EQ(m_dialog.Text(IDC_TIME), row.shown);
    EXPECT_EQ(m_dialog.m_dTime, row.frames * 10 * 0.001);
    gate.Open();
    ASSERT_TRUE(WorkersEnded());
}

INSTANTIATE_TEST_SUITE_P(, KalvexDlgRunFrames, testing::ValuesIn(kFramesCases), RowNamed());

TEST_F(KalvexDlgRun, TheFrameInProgressAtStopCompletesAfterTheTimeWasRead) {
    m_dialog.Click(IDC_CARGO60);
    CFrameGate gate;
    m_dialog.Click(IDC_START);
    ASSERT_TRUE(gate.Frames(5));
    ASSERT_TRUE(gate.WorkerQueued());

    m_dialog.Click(IDC_STOP);
    gate.Open();
    ASSERT_TRUE(WorkersEnded());

    EXPECT_EQ(m_dialog.Text(IDC_TIME), "0.05");
    EXPECT_EQ(g_nElapsed, 60);
    CReference sixSteps(6);
    {
        const CDeviceRead read;
        EXPECT_EQ(g_device.GetPath(), sixSteps.device.GetPath());
    }
    EXPECT_TRUE(ShowsInDrawingPen(m_dialog.Image(), Drawn(sixSteps.device)))
        << "the final picture is the state after the last step";
    m_dialog.Click(IDC_STOP);
    EXPECT_EQ(m_dialog.Text(IDC_TIME), "0.06") << "STOP without a run reads the time again";
}

TEST_F(KalvexDlgRun, StopWithoutARunShowsTheLastTimeWhichIsZeroAtFirst) {
    m_dialog.Click(IDC_STOP);
    EXPECT_EQ(m_dialog.Text(IDC_TIME), "0");
    EXPECT_EQ(AfxRunningThreadCount(), 0);
}

TEST_F(KalvexDlgRun, StartAndStopAtOnceShowZeroAndLeaveTheStateDrawn) {
    const QImage atRest = DrawnAtRest();
    {
        CFrameGate gate;
        m_dialog.Click(IDC_START);
        m_dialog.Click(IDC_STOP);
        EXPECT_EQ(m_dialog.Text(IDC_TIME), "0");
    }
    ASSERT_TRUE(WorkersEnded());
    EXPECT_TRUE(ShowsInDrawingPen(m_dialog.Image(), atRest));
}

TEST_F(KalvexDlgRun, ASecondStartContinuesTheFallAndCountsTheTimeFromZero) {
    m_dialog.Click(IDC_CARGO60);
    {
        CFrameGate gate;
        m_dialog.Click(IDC_START);
        ASSERT_TRUE(gate.Frames(10));
        ASSERT_TRUE(gate.WorkerQueued());
        m_dialog.Click(IDC_STOP);
    }
    ASSERT_TRUE(WorkersEnded());
    CFrameGate gate;

    m_dialog.Click(IDC_START);
    EXPECT_EQ(m_dialog.Text(IDC_TIME), "0");
    ASSERT_TRUE(gate.Frames(5));
    m_dialog.Click(IDC_STOP);

    EXPECT_EQ(m_dialog.Text(IDC_TIME), "0.05");
    const CReference sixteenSteps(16);
    EXPECT_EQ(g_device.GetVelocity(), sixteenSteps.device.GetVelocity());
    EXPECT_EQ(g_device.GetPath(), sixteenSteps.device.GetPath());
    EXPECT_EQ(g_device.GetThreadEnd(), sixteenSteps.device.GetThreadEnd());
}

TEST_F(KalvexDlgRun, ARunWithoutCargoCountsTheTimeAndMovesNothing) {
    CFrameGate gate;
    m_dialog.Click(IDC_START);
    ASSERT_TRUE(gate.Frames(20));
    m_dialog.Click(IDC_STOP);

    EXPECT_EQ(m_dialog.Text(IDC_TIME), "0.2");
    EXPECT_EQ(g_device.GetPath(), 0.0);
    EXPECT_EQ(g_device.GetAngle(), 0.0);
}

TEST_F(KalvexDlgRun, CargoAndNewExperimentActBetweenTwoFrames) {
    CFrameGate gate;
    m_dialog.Click(IDC_START);
    ASSERT_TRUE(gate.Frames(3));

    m_dialog.Click(IDC_CARGO60);
    EXPECT_EQ(m_dialog.Text(IDC_MASS), "0.06");
    EXPECT_DOUBLE_EQ(g_device.GetMass(), 0.06);
    ASSERT_TRUE(gate.Frames(5));
    EXPECT_EQ(g_device.GetPath(), CReference(5).device.GetPath()) << "falls from the next frame";

    m_dialog.Click(IDC_NEW_EXPERIMENT);
    CDevice start;
    LayOut(start);
    EXPECT_EQ(g_device.GetPath(), 0.0);
    EXPECT_EQ(g_device.GetVelocity(), 0.0);
    EXPECT_EQ(g_device.GetAngle(), 0.0);
    EXPECT_EQ(g_device.GetThreadEnd(), start.GetThreadEnd());
    EXPECT_EQ(g_nElapsed, 80) << "the time counts on";

    ASSERT_TRUE(gate.Frames(1));
    EXPECT_EQ(g_device.GetVelocity(), CReference(1).device.GetVelocity()) << "again from rest";
    m_dialog.Click(IDC_STOP);
    EXPECT_EQ(m_dialog.Text(IDC_TIME), "0.09");
}

TEST_F(KalvexDlgRun, TheSliderAndThePulleyButtonsChangeNothingDuringARun) {
    CFrameGate gate;
    m_dialog.Click(IDC_START);
    ASSERT_TRUE(gate.Frames(1));

    DragThumbTo(m_dialog.Slider(), 55);
    m_dialog.Click(IDC_BIG_PULLEY);

    EXPECT_EQ(m_dialog.m_slider.GetPos(), 55);
    EXPECT_EQ(m_dialog.Text(IDC_RADIUS), "0");
    EXPECT_EQ(g_device.GetWeightRadius(), 0.05);
    EXPECT_EQ(g_device.GetCross().GetWeight1().GetDistance(), 35);
    EXPECT_TRUE(m_dialog.Button(IDC_BIG_PULLEY)->isChecked());
    EXPECT_EQ(g_device.GetPulley(), 1);
    m_dialog.Click(IDC_STOP);
}

TEST_F(KalvexDlgRun, APaintDuringARunShowsTheCurrentState) {
    m_dialog.Click(IDC_CARGO60);
    CFrameGate gate;
    m_dialog.Click(IDC_START);
    ASSERT_TRUE(gate.Frames(30));

    m_dialog.ShowWindow(SW_HIDE);
    m_dialog.ShowWindow(SW_SHOW);

    EXPECT_EQ(m_dialog.Image(), Drawn(g_device));
    EXPECT_EQ(g_device.GetPath(), CReference(30).device.GetPath());
    m_dialog.Click(IDC_STOP);
}

TEST_F(KalvexDlgRun, StartDuringARunIsIgnored) {
    CFrameGate gate;
    m_dialog.Click(IDC_START);
    ASSERT_TRUE(gate.Frames(3));

    m_dialog.Click(IDC_START);

    EXPECT_EQ(g_nElapsed, 30) << "the stopwatch was not restarted";
    EXPECT_EQ(AfxRunningThreadCount(), 1);
    ASSERT_TRUE(gate.Frames(2));
    EXPECT_EQ(g_nElapsed, 50);
    m_dialog.Click(IDC_STOP);
    gate.Open();
    ASSERT_TRUE(WorkersEnded());
    EXPECT_EQ(AfxPeakThreadCount(), 1);
}

// Another thread holds the lock while the user stops and starts again, so the first worker is
// still in its last frame when START comes. A second worker would queue for the lock at once;
// without one the holder gives the lock up after its bound.
TEST_F(KalvexDlgRun, StartWhileTheLastWorkerFinishesWaitsForIt) {
    m_dialog.Click(IDC_START);
    ASSERT_TRUE(WaitUntil([] { return g_nElapsed >= 20; }, kBound));
    std::atomic<bool> held{false};
    std::thread holder([&held] {
        WaitForSingleObject(g_hMutex, INFINITE);
        held = true;
        WaitForMutexWaiters(g_hMutex, 2, std::chrono::milliseconds(300));
        ReleaseMutex(g_hMutex);
    });
    ASSERT_TRUE(WaitUntil([&held] { return held.load(); }, kBound));

    m_dialog.Click(IDC_STOP);
    m_dialog.Click(IDC_START);
    holder.join();

    EXPECT_EQ(AfxPeakThreadCount(), 1);
    EXPECT_EQ(AfxRunningThreadCount(), 1);
    EXPECT_EQ(m_dialog.Text(IDC_TIME), "0");
    StopAndWait();
}

// The program is about to end without its window closing (its display went away): nothing of
// the program runs afterwards, so the run ends and its worker is gone when the message returns.
TEST_F(KalvexDlgRun, TheEndOfTheSessionEndsARunAndItsWorker) {
    m_dialog.Click(IDC_CARGO60);
    m_dialog.Click(IDC_START);
    ASSERT_TRUE(WaitUntil([] { return g_nElapsed >= 30; }, kBound));

    m_dialog.SendMessage(WM_ENDSESSION, TRUE, 0);

    EXPECT_EQ(g_bRunning, 0);
    EXPECT_EQ(AfxRunningThreadCount(), 0);
    const int elapsed = g_nElapsed;
    EXPECT_EQ(m_dialog.Image(), Drawn(g_device)) << "the worker's last frame is drawn";
    EXPECT_EQ(g_nElapsed, elapsed);
}

}  // namespace
