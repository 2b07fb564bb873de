#include "CommandLine.h"

#include <string_view>
#include <system_error>

std::optional<std::filesystem::path> CCommandLine::Parse(int argc, const char* const* argv) {
    if (argc <= 1) {
        return std::filesystem::path();
    }
    const std::string_view file = argv[1] != nullptr ? argv[1] : "";
    if (argc > 2 || file.empty() || file.starts_with('-')) {
        return std::nullopt;
    }
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    return error ? std::filesystem::path(file) : absolute;
}

std::string CCommandLine::Usage(const char* programPath) {
    const std::string name = programPath != nullptr && *programPath != '\0'
                                 ? std::filesystem::path(programPath).filename().string()
                                 : std::string("kalvex");
    return "usage: " + name + " [FILE]  (FILE: a lab journal to open)\n";
}
