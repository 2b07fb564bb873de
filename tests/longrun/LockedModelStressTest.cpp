// The apparatus shared as the laboratory shares it: a worker runs frames (draw, erase,
// Step(10)) under the drawing lock as fast as it can, while this thread plays the control
// panel's handlers (erase, change, redraw) under the same lock. Meant for the thread sanitizer
// too, which sees every access to the model on both threads.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "Device.h"
#include "Mutex.h"
#include "RecordingDC.h"
#include "WinThread.h"

namespace {

using namespace std::chrono_literals;

constexpr unsigned long kLockBound = 10'000;  // ms
constexpr std::chrono::seconds kWorkerBound{10};
constexpr int kHandlerTurns = 2000;

// What the worker and the handlers share, as the dialog's globals are shared.
struct Laboratory {
    CDevice device;
    HANDLE hMutex = CreateMutexA(nullptr, FALSE, nullptr);
    std::atomic<char> bRunning{1};
    std::atomic<int> nElapsed{0};

    // Written by the worker, read once it has finished.
    int frames = 0;
    int tornFrames = 0;  // frames whose erase did not draw what their drawing drew
    std::string firstTear;

    // The worker's progress, for this thread to wait on.
    std::mutex progressMutex;
    std::condition_variable progressChanged;
    bool firstFrameDrawn = false;
    bool done = false;
};

// Tells this thread that the worker got as far as `reached`.
void Announce(Laboratory& lab, bool Laboratory::*reached) {
    {
        std::lock_guard lock(lab.progressMutex);
        lab.*reached = true;
    }
    lab.progressChanged.notify_all();
}

// Whether the worker got as far as `reached` within kWorkerBound.
bool AwaitWorker(Laboratory& lab, bool Laboratory::*reached) {
    std::unique_lock lock(lab.progressMutex);
    return lab.progressChanged.wait_for(lock, kWorkerBound, [&] { return lab.*reached; });
}

// One frame as the worker draws it, without the 10 ms wait: the erase must cover the drawing
// exactly, which it does only if nobody changed the model in between.
void Frame(Laboratory& lab, CRecordingDC& drawn, CRecordingDC& erased, CPen& drawingPen,
           CPen& erasePen) {
    CMutexLock lock(lab.hMutex);
    drawn.Clear();
    drawn.SelectObject(&drawingPen);
    lab.device.Draw(&drawn);
    erased.Clear();
    erased.SelectObject(&erasePen);
    lab.device.Draw(&erased);
    if (drawn.Figures() != erased.Figures() && lab.tornFrames++ == 0) {
        lab.firstTear = "frame " + std::to_string(lab.frames);
    }
    lab.nElapsed.fetch_add(10);
    lab.device.Step(10);
    ++lab.frames;
}

unsigned Worker(void* parameter) {
    Laboratory& lab = *static_cast<Laboratory*>(parameter);
    CPen drawingPen(PS_SOLID, kPenWidth, kDrawingPenColor);
    CPen erasePen(PS_SOLID, kPenWidth, kErasePenColor);
    CRecordingDC drawn;
    CRecordingDC erased;
    while (lab.bRunning.load() == 1) {
        Frame(lab, drawn, erased, drawingPen, erasePen);
        if (lab.frames == 1) {
            Announce(lab, &Laboratory::firstFrameDrawn);
        }
    }
    {
        CMutexLock lock(lab.hMutex);
        drawn.Clear();
        lab.device.Draw(&drawn);
    }
    Announce(lab, &Laboratory::done);
    return 0;
}

// One turn of a control-panel handler: erase, change the apparatus, redraw.
void HandlerTurn(Laboratory& lab, int turn, CRecordingDC& dc) {
    CDevice& device = lab.device;
    dc.Clear();
    device.Draw(&dc);
    switch (turn % 5) {
        case 0:
        case 1: {
            CCargo& cargo = device.GetCargo()[turn % CDevice::kCargoCount];
            cargo.Select(!cargo.IsSelected());
            device.SumMass();
            break;
        }
        case 2:
            device.SetPulley(turn % 2 + 1);
            break;
        case 3:
            device.GetCross().SetWeightDistance(20 + turn % 60);
            device.SetRadius(20 + turn % 81);
            break;
        case 4:
            device.Reset();
            break;
    }
    device.Draw(&dc);
}

TEST(LockedModel, HandlersAndAWorkerTakeTurnsWithoutTearingAFrame) {
    Laboratory lab;
    {
        CMutexLock lock(lab.hMutex);
        lab.device.Layout(CRect(0, 0, 882, 640));
    }
    ASSERT_NE(AfxBeginThread(Worker, &lab), nullptr);
    // The handlers' turns begin once the worker is drawing, so that the two take turns at the
    // lock: on a loaded machine the thread may start only after all the turns are over.
    if (!AwaitWorker(lab, &Laboratory::firstFrameDrawn)) {
        lab.bRunning.store(0);
        AfxWaitForThreads();
        FAIL() << "the worker drew no frame within " << kWorkerBound.count() << " s";
    }

    CRecordingDC dc;
    int turns = 0;
    for (; turns < kHandlerTurns; ++turns) {
        ASSERT_EQ(WaitForSingleObject(lab.hMutex, kLockBound), WAIT_OBJECT_0)
            << "no turn at the lock within " << kLockBound << " ms after " << turns << " turns";
        HandlerTurn(lab, turns, dc);
        ReleaseMutex(lab.hMutex);
    }
    lab.bRunning.store(0);
    ASSERT_TRUE(AwaitWorker(lab, &Laboratory::done))
        << "the worker did not finish after the run was stopped";
    AfxWaitForThreads();

    EXPECT_EQ(turns, kHandlerTurns);
    EXPECT_GT(lab.frames, 0);
    EXPECT_EQ(lab.tornFrames, 0) << "first at " << lab.firstTear;
    EXPECT_EQ(lab.nElapsed.load(), 10 * lab.frames);
}

}  // namespace
