#pragma once

// The argument or environment list of a program to spawn: its texts, and the array of pointers
// to them, ending with a null pointer, that posix_spawn takes. The pointers stay valid as long as
// the list.

#include <string>
#include <vector>

class CSpawnList {
public:
    explicit CSpawnList(std::vector<std::string> texts) : m_texts(std::move(texts)) {
        for (std::string& text : m_texts) {
            m_pointers.push_back(text.data());
        }
        m_pointers.push_back(nullptr);
    }
    CSpawnList(const CSpawnList&) = delete;
    CSpawnList& operator=(const CSpawnList&) = delete;

    char* const* Get() const { return m_pointers.data(); }

private:
    std::vector<std::string> m_texts;
    std::vector<char*> m_pointers;
};
