// The seeded random user of the real laboratory as a test: each seed a run in a private desktop
// (tests/monkey/Monkey.h tells what it does and checks). Exits with 1 if a run failed; its
// report names the seed and the command line that replays it.

#include <chrono>
#include <cstdio>

#include "ActionLog.h"
#include "Monkey.h"
#include "MonkeyOptions.h"
#include "XSession.h"

namespace {

constexpr std::chrono::milliseconds kSessionBound{30000};

}  // namespace

int main(int argc, char** argv) {
    const std::optional<CMonkeyOptions> options = CMonkeyOptions::Parse(argc, argv, KALVEX_PROGRAM);
    if (!options) {
        return 2;
    }
    CActionLog::ClearFolder(options->logFolder);
    int failed = 0;
    for (std::size_t i = 0; i < options->seeds.size(); ++i) {
        CMonkeySettings settings;
        settings.program = options->program;
        settings.seed = options->seeds[i];
        settings.duration = std::chrono::seconds(static_cast<long>(options->seconds));
        settings.actions = options->actions;
        settings.keepOpen = options->keepOpen;
        settings.logFolder = options->logFolder;
        settings.replay = options->Replay(argv[0]);
        std::printf("seed %llu%s: %s\n", static_cast<unsigned long long>(settings.seed),
                    options->drawn[i] ? " (drawn at random)" : "",
                    settings.duration.count() != 0
                        ? (std::to_string(settings.duration.count()) + " s").c_str()
                        : (std::to_string(settings.actions) + " actions").c_str());
        std::fflush(stdout);
        const CXSession session(kSessionBound);
        if (!session.Valid()) {
            std::fprintf(stderr, "%s\n", session.Problem().c_str());
            return 1;
        }
        CMonkey monkey(settings, session);
        const CMonkeyResult result = monkey.Run();
        std::printf(
            "seed %llu: %zu actions, %d ends as meant and starts again, %zu runs "
            "recorded: %s\n",
            static_cast<unsigned long long>(settings.seed), result.actions, result.restarts,
            result.runs, result.failure ? "FAILED" : "passed");
        std::fflush(stdout);
        failed += result.failure ? 1 : 0;
    }
    return failed == 0 ? 0 : 1;
}
