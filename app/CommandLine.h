#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The program's one argument: a lab journal's file to open (kalvex [FILE]). Anything else, more
// than one argument, an empty one or one that looks like an option, is refused, so that no typo
// becomes a file's name; a file whose name begins with a dash is given as ./-name.
//
// Pure: any thread.
class CCommandLine {
public:
    static constexpr int kUsageStatus = 2;  // the exit status of a refused call

    // The file given, made absolute (empty for none), or nothing when the call is refused.
    static std::optional<std::filesystem::path> Parse(int argc, const char* const* argv);
    // One line for the standard error, with its line end.
    static std::string Usage(const char* programPath);
};
