// Start-up: starts the laboratory program (kalvex_window_probe, the program's entry point and
// main dialog) again and again on the offscreen platform and prints the time from the spawn of
// the process to its first painted frame, and its peak resident memory, against the goals.

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "ChildProcess.h"
#include "ProbeMain.h"
#include "ProbeOptions.h"
#include "Samples.h"
#include "Verdict.h"

namespace {

constexpr double kMedianGoal = 250.0;  // ms
constexpr double kMemoryGoal = 60.0;   // MB of 10^6 bytes
constexpr std::chrono::milliseconds kBound{20000};

struct Start {
    double milliseconds = 0.0;  // from the spawn to the first paint
    double megabytes = 0.0;     // peak resident memory over the process's life
};

// One start of the program; false if it did not report its first paint or did not end cleanly.
bool StartOnce(const std::string& program, Start& start) {
    CChildProcess child(program, {"first-paint"});
    const std::optional<std::string> line = child.ReadLine(kBound);
    const std::string prefix = "first-paint ";
    if (!child.Started() || !line || !line->starts_with(prefix)) {
        return false;
    }
    const std::chrono::nanoseconds painted(std::stoll(line->substr(prefix.size())));
    const auto spawned = child.SpawnTime().time_since_epoch();
    start.milliseconds = std::chrono::duration<double, std::milli>(painted - spawned).count();
    if (!child.Wait(kBound)) {
        return false;
    }
    start.megabytes = static_cast<double>(child.MaxResidentKiB()) * 1024.0 / 1e6;
    return true;
}

int Probe(const CProbeOptions& options) {
    const std::string program = KALVEX_WINDOW_PROBE;
    const int starts = static_cast<int>(options.Number("starts"));
    std::printf("Start-up of %s, %d starts\n", program.c_str(), starts);
    CSamples times;
    CSamples memory;
    for (int i = 1; i <= starts; ++i) {
        Start start;
        if (!StartOnce(program, start)) {
            std::fprintf(stderr, "start %d: no first paint reported, or no clean end\n", i);
            return 1;
        }
        if (i == 1) {
            std::printf("first start: %.1f ms, %.1f MB\n", start.milliseconds, start.megabytes);
        }
        times.Add(start.milliseconds);
        memory.Add(start.megabytes);
    }
    const bool timeMet = times.Median() <= kMedianGoal;
    const bool memoryMet = memory.Max() <= kMemoryGoal;
    std::printf("spawn to first painted frame: %s (goal median <= %.0f ms): %s\n",
                times.Summary("ms").c_str(), kMedianGoal, Verdict(timeMet));
    std::printf("peak resident memory: %s (goal every start <= %.0f MB): %s\n",
                memory.Summary("MB").c_str(), kMemoryGoal, Verdict(memoryMet));
    std::printf("%s\n", timeMet && memoryMet ? "all goals met" : "SOME GOALS MISSED");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return CProbeMain::Run(argc, argv, {{"starts", 20.0}}, Probe);
}
