#pragma once

// The monkey's command line:
//
//   kalvex_monkey [--program PATH] [--seed N|random]... [--seconds S] [--actions N]
//                 [--keep-open] [--log-folder DIR]
//
// Each --seed is one run of S seconds or N actions, whichever ends first (0: no limit), in a
// desktop of its own; "random" draws a seed and the log names it. Without --seed, seed 1.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct CMonkeyOptions {
    std::string program;
    std::vector<std::uint64_t> seeds;
    std::vector<bool> drawn;  // for each seed: drawn at random
    double seconds = 60.0;
    std::size_t actions = 0;
    bool keepOpen = false;
    std::filesystem::path logFolder = std::filesystem::current_path();

    // Nothing, with a line on standard error, for a command line that it cannot take.
    static std::optional<CMonkeyOptions> Parse(int argc, char** argv,
                                               const std::string& defaultProgram);
    // The options other than the seeds and the limits, for a replay's command line.
    std::string Replay(const char* self) const;
};
