#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "CommandLine.h"

namespace {

TEST(CommandLine, TakesOneJournalsFileAndRefusesEverythingElse) {
    const std::filesystem::path here = std::filesystem::current_path();
    const struct {
        const char* name;
        std::vector<const char*> arguments;  // after the program's name
        std::optional<std::filesystem::path> file;
    } cases[] = {
        {"none", {}, std::filesystem::path()},
        {"an absolute path", {"/home/ada/monday.kalvex.csv"}, "/home/ada/monday.kalvex.csv"},
        {"a relative path, made absolute",
         {"lab/monday.kalvex.csv"},
         here / "lab/monday.kalvex.csv"},
        {"a name with a dash, given as such", {"./-reverse"}, here / "./-reverse"},
        {"two files", {"a.kalvex.csv", "b.kalvex.csv"}, std::nullopt},
        {"an empty argument", {""}, std::nullopt},
        {"Qt's option", {"-reverse"}, std::nullopt},
        {"a long option", {"--help"}, std::nullopt},
        {"an option and its value", {"-platform", "offscreen"}, std::nullopt},
    };
    for (const auto& c : cases) {
        std::vector<const char*> argv = {"/usr/bin/kalvex"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        EXPECT_EQ(c.file, CCommandLine::Parse(static_cast<int>(argv.size()), argv.data()))
            << c.name;
    }
}

TEST(CommandLine, TheUsageIsOneLineNamedAfterTheProgram) {
    EXPECT_EQ("usage: kalvex [FILE]  (FILE: a lab journal to open)\n",
              CCommandLine::Usage("/usr/bin/kalvex"));
    EXPECT_EQ("usage: kalvex [FILE]  (FILE: a lab journal to open)\n",
              CCommandLine::Usage(nullptr));
    EXPECT_EQ(2, CCommandLine::kUsageStatus);
}

}  // namespace
