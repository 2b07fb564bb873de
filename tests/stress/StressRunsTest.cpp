// Runs started and stopped again and again through the real buttons, with the control panel used
// during and between them at random moments: one worker at most, the time of every run shown as
// STOP read it, and the final picture intact.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "LabDialog.h"
#include "Laboratory.h"
#include "NumberText.h"
#include "Resource.h"
#include "StressRandom.h"
#include "WinThread.h"

namespace {

constexpr int kRounds = 500;
constexpr int kLongestPause = 15;  // ms

const int kCargoIds[] = {IDC_CARGO20, IDC_CARGO30, IDC_CARGO40, IDC_CARGO50, IDC_CARGO60};
const int kPulleyIds[] = {IDC_SMALL_PULLEY, IDC_BIG_PULLEY};
// Accepted heights, and two that the h field refuses (with a message each, answered at once).
const char* const kHeights[] = {"0", "12", "37.5", "150", "-1", "abc"};

template <typename T, std::size_t N>
const T& AnyOf(const T (&items)[N], CStressRandom& random) {
    return items[random.Between(0, static_cast<int>(N) - 1)];
}

using Action = std::function<void(CLabDlg&, CStressRandom&)>;

const Action kPanelActions[] = {
    [](CLabDlg& dialog, CStressRandom& random) { dialog.Click(AnyOf(kCargoIds, random)); },
    [](CLabDlg& dialog, CStressRandom& random) { dialog.Click(AnyOf(kPulleyIds, random)); },
    [](CLabDlg& dialog, CStressRandom& random) {
        DragThumbTo(dialog.Slider(), random.Between(20, 100));
    },
    [](CLabDlg& dialog, CStressRandom&) { dialog.Click(IDC_NEW_EXPERIMENT); },
    [](CLabDlg& dialog, CStressRandom& random) {
        ReplaceText(dialog.Field(IDC_HEIGHT), AnyOf(kHeights, random));
    },
};

// The field's text for a stopwatch of `elapsed` ms, as STOP writes it.
std::string TimeText(int elapsed) {
    return FormatDialogDouble(static_cast<double>(elapsed) * 0.001);
}

// STOP shows the time it read. The frame in progress at STOP adds its 10 ms once more, before
// or after that read, so `elapsed`, read after STOP, is that time or 10 ms more.
testing::AssertionResult ShowsTheTimeReadAtStop(const std::string& shown, int elapsed) {
    if (shown == TimeText(elapsed) || (elapsed >= 10 && shown == TimeText(elapsed - 10))) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "the time field shows \"" << shown << "\" with g_nElapsed at " << elapsed;
}

class StressRuns : public CLabDialogFixture {
protected:
    // Up to `most` panel actions, each after a random pause; START again too during a run.
    void UseThePanel(int most, bool running) {
        for (int i = m_random.Between(0, most); i > 0; --i) {
            m_random.Pause(kLongestPause);
            if (running && m_random.OneIn(6)) {
                m_dialog.Click(IDC_START);
            } else {
                AnyOf(kPanelActions, m_random)(m_dialog, m_random);
            }
        }
    }

    CStressRandom m_random;
};

TEST_F(StressRuns, StartAndStopAmidThePanelKeepOneWorkerTheTimeAndTheFinalPicture) {
    for (int round = 1; round <= kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round) + ", seed " +
                     std::to_string(m_random.Seed()));
        m_dialog.Click(IDC_START);
        UseThePanel(2, true);
        m_random.Pause(kLongestPause);

        m_dialog.Click(IDC_STOP);

        const int elapsed = g_nElapsed;
        ASSERT_EQ(AfxPeakThreadCount(), 1) << "more than one worker at a time";
        ASSERT_EQ(elapsed % 10, 0);
        ASSERT_TRUE(ShowsTheTimeReadAtStop(m_dialog.Text(IDC_TIME), elapsed));
        // Now and then the next START comes only once the worker has ended, and the final time
        // is known; otherwise at once, while the worker may still be in its last frame.
        if (round == kRounds || m_random.OneIn(4)) {
            ASSERT_TRUE(WorkersEnded());
            const int final = g_nElapsed;
            ASSERT_TRUE(ShowsTheTimeReadAtStop(m_dialog.Text(IDC_TIME), final));
            m_dialog.Click(IDC_STOP);
            ASSERT_EQ(m_dialog.Text(IDC_TIME), TimeText(final)) << "STOP between runs";
        }
        if (round < kRounds) {
            UseThePanel(1, false);
        }
    }

    EXPECT_EQ(AfxPeakThreadCount(), 1);
    EXPECT_TRUE(ShowsInDrawingPen(m_dialog.Image(), DrawnLaboratory()))
        << "the worker's final picture, drawn last, is whole in the drawing pen";
}

}  // namespace
