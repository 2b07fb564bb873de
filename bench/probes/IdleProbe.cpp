// Processor use while no run is in progress: the real program (kalvex) just started, and the
// laboratory after a run of 1 s (kalvex_window_probe idle-after-run), each on the offscreen
// platform. Prints the processor time of all their threads over a stretch of wall-clock time, as
// /proc/<pid>/stat counts it (user plus system, in clock ticks), against the goal.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include "ChildProcess.h"
#include "ProbeMain.h"
#include "ProbeOptions.h"
#include "Verdict.h"

namespace {

constexpr double kGoalPercent = 1.0;  // of one core
constexpr std::chrono::milliseconds kBound{20000};
// After an "idle" report: the last frame's show request and its repaint come within this.
constexpr std::chrono::milliseconds kAfterReport{200};

// Percent of one core over `seconds`, or a negative number if the child is gone.
double CpuPercent(const CChildProcess& child, double seconds) {
    const double before = child.CpuSeconds();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const double after = child.CpuSeconds();
    return before < 0.0 || after < 0.0 ? -1.0 : (after - before) / seconds * 100.0;
}

bool Report(const char* what, double percent, long peakKiB) {
    if (percent < 0.0) {
        std::fprintf(stderr, "%s: the program ended early\n", what);
        return false;
    }
    std::printf("%s: %.2f %% of a core (goal < %.0f %%): %s; peak resident memory %.1f MB\n", what,
                percent, kGoalPercent, Verdict(percent < kGoalPercent),
                static_cast<double>(peakKiB) * 1024.0 / 1e6);
    return true;
}

int Probe(const CProbeOptions& options) {
    const double seconds = options.Number("seconds");
    std::printf(
        "Processor use while idle, over %g s each; counted in clock ticks of %.0f ms, so "
        "one tick is %.2f %% of a core\n",
        seconds, 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK)),
        100.0 / static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds);

    // The program has no report of its own: it is given the settling time to start.
    CChildProcess program(KALVEX_PROGRAM, {});
    std::this_thread::sleep_for(std::chrono::duration<double>(options.Number("settle")));
    const bool started =
        program.Started() &&
        Report("kalvex, just started", CpuPercent(program, seconds), program.PeakResidentKiB());
    program.Wait(std::chrono::milliseconds(0));

    CChildProcess afterRun(KALVEX_WINDOW_PROBE, {"idle-after-run"});
    const std::optional<std::string> line = afterRun.ReadLine(kBound);
    if (!started || !line || !line->starts_with("idle ")) {
        std::fprintf(stderr, "a program did not start, or no idle report after the run\n");
        return 1;
    }
    std::this_thread::sleep_for(kAfterReport);
    const bool idle = Report("laboratory after a run of 1 s", CpuPercent(afterRun, seconds),
                             afterRun.PeakResidentKiB());
    afterRun.CloseInput();
    return idle && afterRun.Wait(kBound) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    return CProbeMain::Run(argc, argv, {{"seconds", 5.0}, {"settle", 1.0}}, Probe);
}
