/*
 * Routes message boxes into a list: the installed handler calls Record, which stores the message
 * and picks the answer under one lock. The readers return copies, so later messages do not change
 * them.
 */
#include "MessageRecorder.h"

#include <utility>

CMessageRecorder::CMessageRecorder(int answer)
    : m_nAnswer(answer),
      m_previous(InstallMessageBoxHandler(
          [this](std::string_view text, unsigned type) { return Record(text, type); })) {}

CMessageRecorder::~CMessageRecorder() {
    // Nested recorders must end in reverse order of construction, or this would reinstall the
    // handler of a recorder already gone.
    InstallMessageBoxHandler(std::move(m_previous));
}

std::vector<CMessageRecorder::Message> CMessageRecorder::Messages() const {
    std::lock_guard lock(m_mutex);
    return m_messages;
}

std::vector<std::string> CMessageRecorder::Texts() const {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> texts;
    for (const Message& message : m_messages) {
        texts.push_back(message.text);
    }
    return texts;
}

void CMessageRecorder::Clear() {
    std::lock_guard lock(m_mutex);
    m_messages.clear();
}

void CMessageRecorder::SetAnswer(int answer) {
    std::lock_guard lock(m_mutex);
    m_nAnswer = answer;
}

int CMessageRecorder::Record(std::string_view text, unsigned type) {
    std::lock_guard lock(m_mutex);
    m_messages.push_back({std::string(text), type});
    return m_nAnswer;
}
