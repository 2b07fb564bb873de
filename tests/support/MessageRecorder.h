#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "MessageBox.h"

// Stands in for the message box while it lives: records every text with its type and answers at
// once with a fixed button. Installs itself on construction and puts the previous handler back on
// destruction, so recorders nest. Its records are guarded by its own mutex, so a message from any
// thread is safe to record and to read.
class CMessageRecorder {
public:
    struct Message {
        std::string text;
        unsigned type = MB_OK;

        friend bool operator==(const Message&, const Message&) = default;
    };

    explicit CMessageRecorder(int answer = IDOK);
    CMessageRecorder(const CMessageRecorder&) = delete;
    CMessageRecorder& operator=(const CMessageRecorder&) = delete;
    ~CMessageRecorder();

    std::vector<Message> Messages() const;
    std::vector<std::string> Texts() const;
    void Clear();
    // The button that later messages are answered with (IDOK, IDCANCEL, ...).
    void SetAnswer(int answer);

private:
    int Record(std::string_view text, unsigned type);

    mutable std::mutex m_mutex;  // guards m_messages and m_nAnswer
    std::vector<Message> m_messages;
    int m_nAnswer;
    MessageBoxHandler m_previous;  // put back by the destructor
};
