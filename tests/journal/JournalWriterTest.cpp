#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "BoundedWait.h"
#include "JournalWriter.h"

namespace {

using namespace std::chrono_literals;

// A disk that holds every write until the test lets it go, and remembers what was written in
// the order of writing.
class CHeldDisk {
public:
    CJournalWriter::Write Writer() {
        return [this](const std::string& text) -> std::optional<std::string> {
            std::unique_lock lock(m_mutex);
            ++m_nStarted;
            m_changed.notify_all();
            m_changed.wait(lock, [&] { return m_bOpen; });
            m_written.push_back(text);
            return text == "fails" ? std::optional<std::string>("No space left on device")
                                   : std::nullopt;
        };
    }
    void Open() {
        const std::lock_guard lock(m_mutex);
        m_bOpen = true;
        m_changed.notify_all();
    }
    bool Started(int count) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, 10s, [&] { return m_nStarted >= count; });
    }
    std::vector<std::string> Written() {
        const std::lock_guard lock(m_mutex);
        return m_written;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_bOpen = false;
    int m_nStarted = 0;
    std::vector<std::string> m_written;
};

CJournalWriter::TextMaker Text(std::string text) {
    return [text] { return text; };
}

// Changes come faster than the disk takes them: the caller is never held up, the newest text is
// the one written last, and no text is written after a newer one.
TEST(JournalWriter, TheNewestTextWinsAndNoneIsWrittenAfterANewerOne) {
    CHeldDisk disk;
    CJournalWriter writer(disk.Writer(), nullptr);
    writer.Submit(Text("1"));
    ASSERT_TRUE(disk.Started(1));
    for (int text = 2; text <= 100; ++text) {
        writer.Submit(Text(std::to_string(text)));
    }
    EXPECT_FALSE(writer.Current().idle);
    EXPECT_FALSE(writer.Wait(10ms)) << "the disk holds the first write";

    disk.Open();
    ASSERT_TRUE(writer.Wait(10s));

    EXPECT_EQ((std::vector<std::string>{"1", "100"}), disk.Written())
        << "the texts that waited were replaced by the newest, not queued";
    EXPECT_TRUE(writer.Current().idle);
}

TEST(JournalWriter, TheOutcomeIsTheLastWritesAndEachWriteIsTold) {
    CHeldDisk disk;
    disk.Open();
    std::atomic<int> told{0};
    CJournalWriter writer(disk.Writer(), [&] { ++told; });

    writer.Submit(Text("fails"));
    ASSERT_TRUE(writer.Wait(10s));
    EXPECT_EQ("No space left on device", writer.Current().failure.value_or(""));
    // The writer tells after the outcome is in, with its lock free: it may come after Wait.
    EXPECT_TRUE(WaitUntil([&] { return told.load() == 1; }));

    writer.Submit(Text("2"));
    ASSERT_TRUE(writer.Wait(10s));
    EXPECT_FALSE(writer.Current().failure);
    EXPECT_TRUE(WaitUntil([&] { return told.load() == 2; }));
}

// The text is made on the writer's thread, not the caller's.
TEST(JournalWriter, TheTextIsMadeOnTheWritersThread) {
    CHeldDisk disk;
    disk.Open();
    std::thread::id maker;
    CJournalWriter writer(disk.Writer(), nullptr);
    writer.Submit([&] {
        maker = std::this_thread::get_id();
        return std::string("1");
    });
    ASSERT_TRUE(writer.Wait(10s));
    EXPECT_NE(std::this_thread::get_id(), maker);
}

// The end waits for the text that waits as well as for the one at hand.
TEST(JournalWriter, TheEndWritesWhatWaits) {
    CHeldDisk disk;
    {
        CJournalWriter writer(disk.Writer(), nullptr);
        writer.Submit(Text("1"));
        ASSERT_TRUE(disk.Started(1));
        writer.Submit(Text("2"));
        disk.Open();
    }
    EXPECT_EQ((std::vector<std::string>{"1", "2"}), disk.Written());
}

// A disk that does not answer: once a bounded wait gave up, the end does not wait again, and
// nothing is told after it; the write finishes on its own later.
TEST(JournalWriter, AnEndThatGaveUpLeavesTheWriteToFinishAlone) {
    CHeldDisk disk;
    std::atomic<int> told{0};
    {
        CJournalWriter writer(disk.Writer(), [&] { ++told; });
        writer.Submit(Text("1"));
        ASSERT_TRUE(disk.Started(1));
        EXPECT_FALSE(writer.Wait(10ms));
    }
    disk.Open();
    EXPECT_TRUE(WaitUntil([&] { return disk.Written().size() == 1; }));
    EXPECT_EQ(0, told.load());
}

}  // namespace
