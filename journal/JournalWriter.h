#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// Writes the journal's file on a thread of its own, so that a change costs the user-interface
// thread only the handing over of a text maker (CJournal::CsvMaker: a copy of the rows), and the
// text itself is built and written here.
//
// The newest text wins: one handed over while another is being written replaces any that still
// waits, and texts are written one at a time in the order they were handed over, so the file
// never holds an older text after a newer one.
//
// Threads: Submit, Wait, Current and the destructor on one thread (the user-interface thread);
// the text makers, `write` and `written` run on the writer's thread. One mutex guards the text
// that waits and the outcome of the last write; `written` is called with that mutex free, and
// never once the destructor has begun. The thread's state is shared with it, so that a writer
// given up on at the end (a disk that does not answer) can be left to finish on its own.
class CJournalWriter {
public:
    using TextMaker = std::function<std::string()>;
    // Writes the text; nothing on success, otherwise why not.
    using Write = std::function<std::optional<std::string>(const std::string& text)>;

    // How long the destructor waits for the last write.
    static constexpr std::chrono::seconds kEndBound{10};

    struct Outcome {
        bool idle = true;  // every text handed over is written (or failed)
        // Why the last finished write failed; nothing when it succeeded, or before the first.
        std::optional<std::string> failure;
    };

    // `write` and `written` are called on the writer's thread; `written` after each write, to
    // pass the news on (it must not wait for the user-interface thread), or nullptr.
    CJournalWriter(Write write, std::function<void()> written);
    // Lets the text at hand and the one waiting be written, waiting up to kEndBound (none, once
    // a Wait gave up); a thread that takes longer goes on alone and ends with the process.
    ~CJournalWriter();
    CJournalWriter(const CJournalWriter&) = delete;
    CJournalWriter& operator=(const CJournalWriter&) = delete;

    // Returns at once; the text is made and written on the writer's thread.
    void Submit(TextMaker text);
    // Waits until every text handed over so far is written, up to `bound`; false when the bound
    // passed first.
    bool Wait(std::chrono::milliseconds bound);
    Outcome Current() const;

private:
    struct CShared;
    static void Run(const std::shared_ptr<CShared>& shared);

    std::shared_ptr<CShared> m_pShared;
    bool m_bGaveUp = false;  // a Wait's bound passed: the end does not wait again
};
