// The seeded random user of the real program (tests/monkey) for a long time, one start of the
// laboratory kept open throughout, with its resident memory and open file descriptors sampled:
// neither may grow, judged by the medians of the first and the last minutes. Qt's global thread
// pool starts threads for a moment's work (the handbook, the file dialogs) and ends them after
// 30 s idle, each with an event descriptor of its own: the open files are counted without one
// for each pooled thread there, so that the pool's ups and downs do not count as growth. A failure
// of the monkey is counted and reported with its seed, and the next seed goes on in a new desktop.
//
//   kalvex_monkey_probe [--minutes 30] [--seed 0] [--sample 10] [--stretch 5]
//
// --seed 0 draws the first seed; --sample is the seconds between samples; --stretch the minutes
// of the first and last medians.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <random>

#include "ActionLog.h"
#include "Monkey.h"
#include "MonkeyOptions.h"
#include "ProbeMain.h"
#include "ProbeOptions.h"
#include "ProgramProcess.h"
#include "ResourceTrend.h"
#include "Verdict.h"
#include "XSession.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kSessionBound{30000};
// Growth that counts as none: the medians of the resident memory within this share of each
// other, and not one open file more.
constexpr double kResidentGrowthGoal = 0.10;
constexpr const char* kPooledThread = "Thread (pooled)";

struct Totals {
    std::size_t actions = 0;
    int restarts = 0;
    std::size_t runs = 0;
    int failures = 0;
};

std::uint64_t FirstSeed(double given) {
    if (given > 0.0) {
        return static_cast<std::uint64_t>(given);
    }
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) | device();
}

void PrintTrend(const CResourceTrend& trend, double stretch) {
    const CResourceTrend::Stretch early = trend.Early(stretch);
    const CResourceTrend::Stretch late = trend.Late(stretch);
    const double growth = early.residentMb > 0.0 ? late.residentMb / early.residentMb - 1.0 : 0.0;
    std::printf("  resident memory: %.1f MB at the first sample, %.1f MB at the last (%.1f min)\n",
                static_cast<double>(trend.First().residentKiB) / 1024.0,
                static_cast<double>(trend.Last().residentKiB) / 1024.0, trend.Minutes());
    std::printf(
        "  open files less one for each pooled thread: %d at the first sample, %d at the "
        "last\n",
        trend.First().openFiles, trend.Last().openFiles);
    std::printf(
        "  medians of the first and the last %.1f min: %.1f MB and %.1f MB (%+.1f %%, goal <= "
        "%+.0f %%): %s\n",
        std::min(stretch, trend.Minutes() / 2), early.residentMb, late.residentMb, growth * 100.0,
        kResidentGrowthGoal * 100.0, Verdict(growth <= kResidentGrowthGoal));
    std::printf("  open files, medians: %.0f and %.0f (goal: no more): %s\n", early.openFiles,
                late.openFiles, Verdict(late.openFiles <= early.openFiles));
    std::printf("  medians of each %.1f min, MB and open files:", stretch);
    for (const CResourceTrend::Stretch& part : trend.Course(stretch)) {
        std::printf(" %.1f/%.0f", part.residentMb, part.openFiles);
    }
    std::printf("\n");
}

// What was open at the last sample and not at the first, and the other way round, so that a
// person can tell a leak from a window that happened to be open.
void PrintOpenFiles(const std::vector<std::string>& first, const std::vector<std::string>& last) {
    std::vector<std::string> added;
    std::vector<std::string> gone;
    std::set_difference(last.begin(), last.end(), first.begin(), first.end(),
                        std::back_inserter(added));
    std::set_difference(first.begin(), first.end(), last.begin(), last.end(),
                        std::back_inserter(gone));
    for (const auto& [list, what] : {std::pair{&added, "open at the last sample only"},
                                     std::pair{&gone, "open at the first sample only"}}) {
        std::printf("  %s:", what);
        for (const std::string& kind : *list) {
            std::printf(" %s;", kind.c_str());
        }
        std::printf("%s\n", list->empty() ? " nothing" : "");
    }
}

int Probe(const CProbeOptions& options) {
    const auto length = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double, std::ratio<60>>(options.Number("minutes")));
    const auto between = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(options.Number("sample")));
    const Clock::time_point end = Clock::now() + length;
    std::uint64_t seed = FirstSeed(options.Number("seed"));
    std::printf(
        "%s driven by the monkey for %g min, the laboratory kept open; memory and open "
        "files every %g s\n",
        KALVEX_PROGRAM, options.Number("minutes"), options.Number("sample"));
    std::fflush(stdout);
    CActionLog::ClearFolder(std::filesystem::current_path());
    Totals totals;
    std::map<pid_t, CResourceTrend> trends;  // of each start
    // What the longest start had open at its first and its last sample.
    std::map<pid_t, std::pair<std::vector<std::string>, std::vector<std::string>>> files;
    for (; Clock::now() < end; ++seed) {
        const CXSession session(kSessionBound);
        if (!session.Valid()) {
            std::fprintf(stderr, "%s\n", session.Problem().c_str());
            return 1;
        }
        CMonkeySettings settings;
        settings.program = KALVEX_PROGRAM;
        settings.seed = seed;
        settings.duration = std::chrono::duration_cast<std::chrono::seconds>(end - Clock::now()) +
                            std::chrono::seconds(1);
        settings.keepOpen = true;
        settings.logFolder = std::filesystem::current_path();
        CMonkeyOptions replay;
        replay.program = settings.program;
        replay.keepOpen = true;
        settings.replay = replay.Replay("kalvex_monkey");
        CMonkey monkey(settings, session);
        Clock::time_point sampled;
        monkey.Observe([&](const CProgramProcess& program, std::size_t) {
            const Clock::time_point now = Clock::now();
            if (trends.find(program.Pid()) == trends.end() || now - sampled >= between) {
                const bool first = trends.find(program.Pid()) == trends.end();
                trends[program.Pid()].Add(
                    now, program.ResidentKiB(),
                    program.OpenFiles() - program.ThreadsNamed(kPooledThread));
                auto& [atFirst, atLast] = files[program.Pid()];
                (first ? atFirst : atLast) = program.OpenFileKinds();
                sampled = now;
            }
        });
        std::printf("seed %llu\n", static_cast<unsigned long long>(seed));
        std::fflush(stdout);
        const CMonkeyResult result = monkey.Run();
        totals.actions += result.actions;
        totals.restarts += result.restarts;
        totals.runs += result.runs;
        totals.failures += result.failure ? 1 : 0;
    }
    std::printf(
        "%zu actions, %d ends as meant and starts again, %zu runs recorded, %d failures "
        "(goal 0): %s\n",
        totals.actions, totals.restarts, totals.runs, totals.failures,
        Verdict(totals.failures == 0));
    const CResourceTrend* longest = nullptr;
    pid_t longestPid = 0;
    for (const auto& [pid, trend] : trends) {
        if (longest == nullptr || trend.Minutes() > longest->Minutes()) {
            longest = &trend;
            longestPid = pid;
        }
    }
    if (longest == nullptr) {
        std::printf("no samples of the program\n");
        return 1;
    }
    std::printf("the longest start of the program, %zu starts in all:\n", trends.size());
    PrintTrend(*longest, options.Number("stretch"));
    PrintOpenFiles(files[longestPid].first, files[longestPid].second);
    return totals.failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    return CProbeMain::Run(
        argc, argv, {{"minutes", 30.0}, {"seed", 0.0}, {"sample", 10.0}, {"stretch", 5.0}}, Probe);
}
