/*
 * Turns the command line into one CMonkeyOptions and, in Replay, back into the part of it that a
 * replay repeats. Parse stops at the first argument it cannot take, so a caller gets a complete
 * set of options or nothing.
 */
#include "MonkeyOptions.h"

#include <cstdio>
#include <random>

namespace {

// Adds to seeds and drawn together, as both are read by the same index. After a false the two may
// differ in length, and Parse drops the options.
bool ParseSeed(const std::string& text, CMonkeyOptions& options) {
    if (text == "random") {
        std::random_device device;
        // Two 32-bit draws joined into one 64-bit seed.
        options.seeds.push_back((static_cast<std::uint64_t>(device()) << 32) | device());
        options.drawn.push_back(true);
        return true;
    }
    std::size_t used = 0;
    try {
        options.seeds.push_back(std::stoull(text, &used));
    } catch (const std::exception&) {
        return false;
    }
    options.drawn.push_back(false);
    // "12x" converts to 12 but uses 2 of its 3 characters, so it is refused.
    return used == text.size();
}

}  // namespace

std::optional<CMonkeyOptions> CMonkeyOptions::Parse(int argc, char** argv,
                                                    const std::string& defaultProgram) {
    CMonkeyOptions options;
    options.program = defaultProgram;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--keep-open") {
            options.keepOpen = true;
            continue;
        }
        // Every option from here on takes a value.
        if (i + 1 >= argc) {
            std::fprintf(stderr, "%s: %s wants a value\n", argv[0], name.c_str());
            return std::nullopt;
        }
        const std::string value = argv[++i];
        bool taken = true;
        try {
            if (name == "--program") {
                options.program = value;
            } else if (name == "--seed") {
                taken = ParseSeed(value, options);
            } else if (name == "--seconds") {
                options.seconds = std::stod(value);
            } else if (name == "--actions") {
                options.actions = std::stoul(value);
            } else if (name == "--log-folder") {
                options.logFolder = value;
            } else {
                taken = false;
            }
        } catch (const std::exception&) {
            // std::stod and std::stoul throw on text that is no number or out of range.
            taken = false;
        }
        if (!taken) {
            std::fprintf(stderr, "%s: cannot take %s %s\n", argv[0], name.c_str(), value.c_str());
            return std::nullopt;
        }
    }
    if (options.seeds.empty()) {
        options.seeds.push_back(1);
        options.drawn.push_back(false);
    }
    return options;
}

std::string CMonkeyOptions::Replay(const char* self) const {
    // Without a time limit, the replay's length depends on its action count and not on the
    // machine's speed.
    std::string line = std::string(self) + " --program " + program + " --seconds 0";
    if (keepOpen) {
        line += " --keep-open";
    }
    return line;
}
