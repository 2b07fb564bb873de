// A run of the real laboratory with the event loop running: the worker's frames, the timer that
// sets off each show, the comparison and copy of the changed pixels and the view's repaint
// request allocate nothing in any thread once the first frame has been shown. The window is
// hidden, so that Qt's repaint of the shown frame, which allocates inside Qt (its update request,
// regions and painter), stays out of the count; kalvex_allocation_probe measures it on screen.

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include "AllocationCounter.h"
#include "ClientImage.h"
#include "LabDialog.h"
#include "Laboratory.h"
#include "Resource.h"

namespace {

constexpr int kFrames = 200;

class RunAllocations : public CLabDialogFixture {};

// What the event loop saw of the run: the allocations and shows at the first frame on screen and
// after kFrames more frames.
struct Watch {
    std::size_t atFirstFrame = 0;
    std::size_t atLastFrame = 0;
    int shownAtFirstFrame = -1;
    int shownAtLastFrame = -1;
};

// Runs the event loop during the run, looking at it every few milliseconds from a repeating
// timer, which allocates nothing once started; false if the run did not get far within the
// bound.
bool WatchRun(const CClientImage& image, Watch& watch) {
    QEventLoop loop;
    QTimer look;
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, [&loop] { loop.exit(1); });
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (watch.shownAtFirstFrame < 0 && g_nElapsed >= 10 && !image.IsShowPending()) {
            watch.atFirstFrame = AllocationCount();
            watch.shownAtFirstFrame = image.ShownCount();
        } else if (watch.shownAtFirstFrame >= 0 && g_nElapsed >= 10 * (kFrames + 1)) {
            watch.atLastFrame = AllocationCount();
            watch.shownAtLastFrame = image.ShownCount();
            loop.quit();
        }
    });
    look.start(2);
    bound.start(std::chrono::milliseconds(10 * kFrames) + kBound);
    return loop.exec() == 0;
}

TEST_F(RunAllocations, NoneInAnyThreadAfterTheFirstFrame) {
    m_dialog.Click(IDC_CARGO60);
    m_dialog.ShowWindow(SW_HIDE);
    m_dialog.Click(IDC_START);
    Watch watch;
    const bool watched = WatchRun(*m_dialog.GetClientImage(), watch);
    m_dialog.Click(IDC_STOP);
    ASSERT_TRUE(WorkersEnded());
    ASSERT_TRUE(watched) << "the run did not reach " << kFrames + 1 << " frames";
    EXPECT_GE(watch.shownAtLastFrame - watch.shownAtFirstFrame, kFrames / 2)
        << "frames shown meanwhile";
    EXPECT_EQ(watch.atLastFrame - watch.atFirstFrame, 0u)
        << "allocations in " << kFrames << " frames";
}

}  // namespace
