// Responsiveness of the control panel: clicks on the real cargo check boxes, each after a random
// pause, first between runs, then during a run. Prints the time from each click to the return of
// its handler against the goals, for two kinds of click: the mouse's (press and release, with
// the repaints that Qt makes of a pressed button before the handler runs), and a click queued to
// the check box as an event (the handler's wait for the lock and its work, without the mouse).
// During a run the handler waits for the drawing lock, which the worker holds for the whole of
// each 10 ms frame.

#include <QTest>
#include <chrono>
#include <cstdio>
#include <random>

#include "Laboratory.h"
#include "ProbeApplication.h"
#include "ProbeDialog.h"
#include "ProbeOptions.h"
#include "Resource.h"
#include "Samples.h"
#include "Verdict.h"
#include "WinThread.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kIdleGoal = 1.0;       // ms, median and p99 between runs
constexpr double kRunMedian = 6.0;      // ms
constexpr double kRunP99 = 11.0;        // ms
constexpr int kLongestPauseUs = 20000;  // two frames, so that clicks fall anywhere in a frame

const int kCargoIds[] = {IDC_CARGO20, IDC_CARGO30, IDC_CARGO40, IDC_CARGO50, IDC_CARGO60};

enum class Click { kMouse, kQueued };

// Clicks `box` and returns the ms from the click to the return of its handler, or a negative
// number if the handler did not run within the bound.
double TimeClick(CProbeDialog& dialog, QAbstractButton* box, Click kind) {
    const Clock::time_point start = Clock::now();
    if (kind == Click::kMouse) {
        QTest::mouseClick(box, Qt::LeftButton);
    } else {
        QMetaObject::invokeMethod(box, &QAbstractButton::click, Qt::QueuedConnection);
    }
    const auto handled = [&] { return dialog.LastCommandEnd() > start; };
    if (!CProbeApplication::WaitUntil(handled, kProbeBound)) {
        return -1.0;
    }
    return std::chrono::duration<double, std::milli>(dialog.LastCommandEnd() - start).count();
}

// `count` clicks on random cargo boxes, each after a random pause; false if one was lost.
bool Clicks(CProbeDialog& dialog, int count, Click kind, std::mt19937& random, CSamples& samples) {
    std::uniform_int_distribution<int> pause(0, kLongestPauseUs);
    std::uniform_int_distribution<int> box(0, 4);
    samples.Reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        CProbeApplication::Pause(std::chrono::microseconds(pause(random)));
        const double ms = TimeClick(dialog, dialog.Button(kCargoIds[box(random)]), kind);
        if (ms < 0.0) {
            return false;
        }
        samples.Add(ms);
    }
    return true;
}

const char* Name(Click kind) {
    return kind == Click::kMouse ? "mouse click " : "queued click";
}

}  // namespace

int main(int argc, char** argv) {
    const CProbeOptions options(argc, argv, {{"clicks", 200.0}, {"seed", 0.0}});
    if (!options.Valid()) {
        return 2;
    }
    CProbeApplication application(argc, argv);
    CProbeDialog dialog;
    if (!CProbeApplication::Open(dialog)) {
        return 1;
    }
    const int clicks = static_cast<int>(options.Number("clicks"));
    const auto seed = options.Number("seed") != 0.0 ? static_cast<unsigned>(options.Number("seed"))
                                                    : std::random_device{}();
    std::mt19937 random(seed);
    std::printf("Cargo clicks to the return of their handler, %d of each kind, seed %u\n", clicks,
                seed);
    bool allMet = true;
    for (const Click kind : {Click::kMouse, Click::kQueued}) {
        CSamples idle;
        CSamples running;
        bool clicked = Clicks(dialog, clicks, kind, random, idle);
        QTest::mouseClick(dialog.Button(IDC_START), Qt::LeftButton);
        clicked = clicked && Clicks(dialog, clicks, kind, random, running);
        QTest::mouseClick(dialog.Button(IDC_STOP), Qt::LeftButton);
        const auto ended = [] { return AfxRunningThreadCount() == 0; };
        if (!clicked || !CProbeApplication::WaitUntil(ended, kProbeBound)) {
            std::fprintf(stderr, "a click was not handled or the worker did not end\n");
            return 1;
        }
        const bool idleMet = idle.Median() <= kIdleGoal && idle.Percentile(99.0) <= kIdleGoal;
        const bool runMet = running.Median() <= kRunMedian && running.Percentile(99.0) <= kRunP99;
        allMet = allMet && idleMet && runMet;
        std::printf("%s between runs: %s (goal median and p99 <= %.0f ms): %s\n", Name(kind),
                    idle.Summary("ms").c_str(), kIdleGoal, Verdict(idleMet));
        std::printf("%s during a run: %s (goal median <= %.0f ms, p99 <= %.0f ms): %s\n",
                    Name(kind), running.Summary("ms").c_str(), kRunMedian, kRunP99,
                    Verdict(runMet));
    }
    dialog.DestroyWindow();
    std::printf("%s\n", allMet ? "all goals met" : "SOME GOALS MISSED");
    return 0;
}
