#include "JournalWriter.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

struct CJournalWriter::CShared {
    Write write;
    std::function<void()> written;

    std::mutex mutex;  // guards what follows, up to the gate
    std::condition_variable changed;
    std::optional<TextMaker> waiting;  // the newest text not yet taken
    std::uint64_t submitted = 0;       // texts handed over
    std::uint64_t finished = 0;        // the number of the last text whose write has finished
    std::optional<std::string> failure;
    bool stopping = false;
    bool ended = false;  // the thread has returned

    // Held while `written` runs; once closed, it is not called again.
    std::mutex gate;
    bool closed = false;

    std::thread thread;
};

CJournalWriter::CJournalWriter(Write write, std::function<void()> written)
    : m_pShared(std::make_shared<CShared>()) {
    m_pShared->write = std::move(write);
    m_pShared->written = std::move(written);
    m_pShared->thread = std::thread(&CJournalWriter::Run, m_pShared);
}

CJournalWriter::~CJournalWriter() {
    {
        const std::lock_guard gate(m_pShared->gate);
        m_pShared->closed = true;
    }
    std::unique_lock lock(m_pShared->mutex);
    m_pShared->stopping = true;
    m_pShared->changed.notify_all();
    const auto bound = m_bGaveUp ? std::chrono::seconds(0) : kEndBound;
    const bool ended = m_pShared->changed.wait_for(lock, bound, [&] { return m_pShared->ended; });
    lock.unlock();
    if (ended) {
        m_pShared->thread.join();
    } else {
        m_pShared->thread.detach();
    }
}

void CJournalWriter::Submit(TextMaker text) {
    const std::lock_guard lock(m_pShared->mutex);
    m_pShared->waiting = std::move(text);
    ++m_pShared->submitted;
    m_pShared->changed.notify_all();
}

bool CJournalWriter::Wait(std::chrono::milliseconds bound) {
    std::unique_lock lock(m_pShared->mutex);
    const std::uint64_t target = m_pShared->submitted;
    const bool done =
        m_pShared->changed.wait_for(lock, bound, [&] { return m_pShared->finished >= target; });
    m_bGaveUp = m_bGaveUp || !done;
    return done;
}

CJournalWriter::Outcome CJournalWriter::Current() const {
    const std::lock_guard lock(m_pShared->mutex);
    return {m_pShared->finished == m_pShared->submitted, m_pShared->failure};
}

// A text handed over while one is written waits as `waiting` and may be replaced there: only the
// newest is ever taken, and it is numbered as the newest, so that Wait sees every older one done.
void CJournalWriter::Run(const std::shared_ptr<CShared>& shared) {
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->changed.wait(lock, [&] { return shared->waiting || shared->stopping; });
        if (!shared->waiting) {
            break;
        }
        TextMaker text = std::move(*shared->waiting);
        shared->waiting.reset();
        const std::uint64_t number = shared->submitted;
        lock.unlock();
        std::optional<std::string> failure;
        try {
            failure = shared->write(text());
        } catch (const std::exception& error) {
            failure = error.what();  // memory for a huge text: the next change tries again
        }
        lock.lock();
        shared->finished = number;
        shared->failure = std::move(failure);
        shared->changed.notify_all();
        lock.unlock();
        {
            const std::lock_guard gate(shared->gate);
            if (!shared->closed && shared->written) {
                shared->written();
            }
        }
        lock.lock();
    }
    shared->ended = true;
    shared->changed.notify_all();
}
