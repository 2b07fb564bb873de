#include "ActionLog.h"

#include <cstdio>

CActionLog::CActionLog(const std::filesystem::path& file, std::uint64_t seed)
    : m_file(file, std::ios::app), m_seed(seed) {}

void CActionLog::Action(std::size_t number, const std::string& scene, const std::string& text) {
    Keep("#" + std::to_string(number) + " [" + scene + "] " + text);
}

void CActionLog::Note(const std::string& text) {
    Keep("-- " + text);
}

void CActionLog::Keep(std::string line) {
    m_file << line << std::endl;
    m_last.push_back(std::move(line));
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
