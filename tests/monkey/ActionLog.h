#pragma once

// What the monkey did, for a person who has to find out why it failed: every action with its
// number and the scene it was chosen in, written to a log file as it happens, and the last 50
// kept, so that a failure can print them with the seed that replays them.
//
// One thread.

#include <cstddef>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>

class CActionLog {
public:
    static constexpr std::size_t kKept = 50;

    // Removes from `folder` what earlier runs left there: action logs, the program's outputs and
    // pictures of failures, so that it holds only the runs to come.
    static void ClearFolder(const std::filesystem::path& folder);

    // Writes `file` anew.
    CActionLog(const std::filesystem::path& file, std::uint64_t seed);

    void Action(std::size_t number, const std::string& scene, const std::string& text);
    // A line that is no action: a start of the program, its end, a figure.
    void Note(const std::string& text);
    // The failure with the seed, the replay's command line and the last actions, to standard
    // error and to the log file.
    void Failure(const std::string& what, std::size_t actions, const std::string& replay);

private:
    // Writes `line` and keeps it among the last.
    void Keep(std::string line);

    std::ofstream m_file;
    std::uint64_t m_seed;
    std::deque<std::string> m_last;
};
