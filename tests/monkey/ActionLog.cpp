/*
 * Each action and note is turned into one line of text by its own method and handed to Keep, which
 * writes it to the file and to a short queue in memory. Failure builds its report from that queue,
 * so it never reads the file back. Actions and notes share the queue, so many notes leave room for
 * fewer actions.
 */
#include "ActionLog.h"

#include <cstdio>

void CActionLog::ClearFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // With the error code passed, a folder that cannot be opened gives an empty range, so the loop
    // does nothing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const bool log =
            name.ends_with(".log") && (name.starts_with("monkey-") || name.starts_with("kalvex-"));
        const bool picture = name.starts_with("monkey-") && name.ends_with("-failure.png");
        if (log || picture) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

CActionLog::CActionLog(const std::filesystem::path& file, std::uint64_t seed)
    : m_file(file, std::ios::trunc), m_seed(seed) {}

void CActionLog::Action(std::size_t number, const std::string& scene, const std::string& text) {
    Keep("#" + std::to_string(number) + " [" + scene + "] " + text);
}

void CActionLog::Note(const std::string& text) {
    Keep("-- " + text);
}

void CActionLog::Keep(std::string line) {
    // The line is flushed as it is written, so the file still ends with the latest action if the
    // monkey itself dies.
    m_file << line << std::endl;
    m_last.push_back(std::move(line));
    // The 51st line pushes out the oldest one, which leaves 50.
    if (m_last.size() > kKept) {
        m_last.pop_front();
    }
}

void CActionLog::Failure(const std::string& what, std::size_t actions, const std::string& replay) {
    std::string text = "MONKEY FAILURE, seed " + std::to_string(m_seed) + ", after action #" +
                       std::to_string(actions) + ": " + what + "\nreplay: " + replay +
                       "\nthe last " + std::to_string(m_last.size()) + " actions and events:\n";
    for (const std::string& line : m_last) {
        text += "  " + line + "\n";
    }
    std::fputs(text.c_str(), stderr);
    m_file << text << std::flush;
}
