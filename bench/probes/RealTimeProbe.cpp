// Real time of a run: the real dialog with the 60 g cargo, START, a wait on the wall clock, STOP.
// Prints the wall-clock seconds per model second, from START to the worker's last frame, and
// the period between frame ends, against their goals; and how often a control of the dialog was
// repainted during the run, which no frame should cause.

#include <unistd.h>

#include <QEvent>
#include <QTest>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "ClientView.h"
#include "FrameWatcher.h"
#include "Laboratory.h"
#include "ProbeApplication.h"
#include "ProbeDialog.h"
#include "ProbeMain.h"
#include "ProbeOptions.h"
#include "Resource.h"
#include "Samples.h"
#include "TaskStat.h"
#include "Verdict.h"
#include "WinThread.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kMinRatio = 1.00;
constexpr double kMaxRatio = 1.01;
constexpr double kMaxPeriodP99 = 11.0;  // ms
constexpr std::chrono::microseconds kStartRepaints{200000};

double Milliseconds(Clock::duration length) {
    return std::chrono::duration<double, std::milli>(length).count();
}

// Counts the paints of the dialog's controls: every widget in its window but the client view.
class CControlPaints : public QObject {
public:
    explicit CControlPaints(QWidget& window) : m_window(window) {}
    int Count() const { return m_nPaints; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            m_nPaints += widget != &m_window && widget->window() == &m_window &&
                         dynamic_cast<CClientView*>(widget) == nullptr;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& m_window;
    int m_nPaints = 0;
};

struct RunFigures {
    int elapsed = 0;        // model ms
    double wall = 0.0;      // ms from START to the last frame end
    CSamples periods;       // ms between frame ends
    long preemptions = 0;   // of the worker by the system
    double uiLoad = 0.0;    // the user-interface thread's processor time over the wall time
    int controlPaints = 0;  // of the dialog's controls during the run, after START's own
};

// The user-interface thread (the process's first) and the worker, the busiest of the others.
struct Threads {
    CTaskStat ui;
    CTaskStat worker;
};

Threads ReadThreads() {
    Threads threads;
    for (const CTaskStat& thread : CTaskStat::ThreadsOfThisProcess()) {
        if (thread.id == getpid()) {
            threads.ui = thread;
        } else if (thread.cpuSeconds >= threads.worker.cpuSeconds) {
            threads.worker = thread;
        }
    }
    return threads;
}

// One run of `seconds` on the wall clock; false if the worker did not end.
bool Run(CProbeDialog& dialog, double seconds, RunFigures& figures) {
    QTest::mouseClick(dialog.Button(IDC_NEW_EXPERIMENT), Qt::LeftButton);
    CFrameWatcher watcher;
    watcher.Start();
    const Clock::time_point start = Clock::now();
    const double uiBefore = ReadThreads().ui.cpuSeconds;
    QTest::mouseClick(dialog.Button(IDC_START), Qt::LeftButton);
    // START's own repaints (the button, the time field) come first; then only frames are drawn.
    CProbeApplication::Pause(kStartRepaints);
    CControlPaints paints(*dialog.GetWidget());
    qApp->installEventFilter(&paints);
    CProbeApplication::Pause(std::chrono::microseconds(static_cast<long>(seconds * 1e6)) -
                             kStartRepaints);
    qApp->removeEventFilter(&paints);
    figures.controlPaints = paints.Count();
    const Threads during = ReadThreads();
    figures.preemptions = during.worker.preemptions;
    figures.uiLoad = (during.ui.cpuSeconds - uiBefore) / seconds;
    QTest::mouseClick(dialog.Button(IDC_STOP), Qt::LeftButton);
    const bool ended =
        CProbeApplication::WaitUntil([] { return AfxRunningThreadCount() == 0; }, kProbeBound);
    const std::vector<CFrameWatcher::FrameEnd> ends = watcher.Stop();
    figures.elapsed = g_nElapsed;
    const CFrameWatcher::FrameEnd* previous = nullptr;
    for (const CFrameWatcher::FrameEnd& end : ends) {
        if (end.elapsed == 0) {
            continue;  // START's zeroing
        }
        if (previous != nullptr) {
            figures.periods.Add(Milliseconds(end.when - previous->when));
        }
        figures.wall = Milliseconds(end.when - start);
        previous = &end;
    }
    return ended && figures.elapsed > 0;
}

int Probe(const CProbeOptions& options, CProbeDialog& dialog) {
    QTest::mouseClick(dialog.Button(IDC_CARGO60), Qt::LeftButton);
    const double seconds = options.Number("seconds");
    const int runs = static_cast<int>(options.Number("runs"));
    std::printf("Real time of a run: %g s on the wall clock, 60 g cargo\n", seconds);
    bool allMet = true;
    for (int run = 1; run <= runs; ++run) {
        RunFigures figures;
        if (!Run(dialog, seconds, figures)) {
            std::fprintf(stderr, "run %d: the worker did not end or drew no frame\n", run);
            return 1;
        }
        const double ratio = figures.wall / figures.elapsed;
        // At the goal's two decimals: the first frame ends at the first tick at least 10 ms
        // after the worker's first reading, so up to 1 ms sooner than 10 ms after START.
        const double shown = std::round(ratio * 100.0) / 100.0;
        const bool ratioMet = shown >= kMinRatio && shown <= kMaxRatio;
        const bool periodMet = figures.periods.Percentile(99.0) <= kMaxPeriodP99;
        allMet = allMet && ratioMet && periodMet;
        std::printf("run %d: %d frames, model %.3f s, wall %.4f s to the last frame\n", run,
                    figures.elapsed / 10, figures.elapsed / 1000.0, figures.wall / 1000.0);
        std::printf("  wall s per model s: %.4f (goal %.2f to %.2f): %s\n", ratio, kMinRatio,
                    kMaxRatio, Verdict(ratioMet));
        std::printf("  frame period: %s, %zu over %.0f ms (goal p99 <= %.0f ms): %s\n",
                    figures.periods.Summary("ms").c_str(),
                    figures.periods.CountAbove(kMaxPeriodP99), kMaxPeriodP99, kMaxPeriodP99,
                    Verdict(periodMet));
        std::printf("  the system took the processor from the worker %ld times\n",
                    figures.preemptions);
        std::printf("  the user-interface thread, showing the frames: %.1f %% of a core\n",
                    figures.uiLoad * 100.0);
        std::printf("  paints of the dialog's controls during the run: %d (goal 0): %s\n",
                    figures.controlPaints, Verdict(figures.controlPaints == 0));
        allMet = allMet && figures.controlPaints == 0;
    }
    dialog.DestroyWindow();
    std::printf("%s\n", allMet ? "all goals met" : "SOME GOALS MISSED");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return CProbeMain::RunOnDialog(argc, argv, {{"seconds", 5.0}, {"runs", 1.0}}, Probe);
}
