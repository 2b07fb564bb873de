#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FileSizeLimit.h"
#include "Journal.h"
#include "JournalFile.h"
#include "JournalStore.h"
#include "Readings.h"
#include "TemporaryFolder.h"

namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Sets an environment variable for the scope, or removes it for nullptr.
class CEnvironment {
public:
    CEnvironment(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~CEnvironment() { m_old ? ::setenv(m_name, m_old->c_str(), 1) : ::unsetenv(m_name); }
    CEnvironment(const CEnvironment&) = delete;
    CEnvironment& operator=(const CEnvironment&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(JournalStore, TheDefaultFileIsInTheUsersDataFolder) {
    const struct {
        const char* name;
        const char* dataHome;
        const char* home;
        std::filesystem::path file;
    } cases[] = {
        {"XDG_DATA_HOME", "/data", "/home/ada", "/data/kalvex/journal.csv"},
        {"XDG_DATA_HOME unset", nullptr, "/home/ada", "/home/ada/.local/share/kalvex/journal.csv"},
        {"XDG_DATA_HOME empty", "", "/home/ada", "/home/ada/.local/share/kalvex/journal.csv"},
        {"XDG_DATA_HOME relative", "data", "/home/ada",
         "/home/ada/.local/share/kalvex/journal.csv"},
        {"neither", nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        const CEnvironment dataHome("XDG_DATA_HOME", c.dataHome);
        const CEnvironment home("HOME", c.home);
        EXPECT_EQ(c.file, CJournalStore::DefaultFile()) << c.name;
    }
}

// A data folder and a journal of two runs to keep in it.
class JournalStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(data.IsValid());
        for (int ms : {1000, 1100}) {
            journal.OnNewExperiment();
            journal.OnStart();
            journal.OnStop(ReadingOf({kAllCargo, 1, 20, 6.3}, ms));
        }
    }

    CTemporaryFolder data;
    const std::filesystem::path file = data / "kalvex" / "journal.csv";
    CJournal journal;
};

TEST_F(JournalStoreTest, KeepsTheJournalInItsFolderAndBringsItBack) {
    {
        CJournalStore store(file);
        store.Restore(journal);
        EXPECT_EQ(0u, store.Keeping().restoredRuns) << "nothing kept yet";
        store.Keep(journal);
        EXPECT_FALSE(store.Keeping().writeFailure);
    }
    struct stat folder {};
    ASSERT_EQ(0, ::stat(file.parent_path().c_str(), &folder));
    EXPECT_EQ(0700u, folder.st_mode & 0777) << "the data folder is the user's alone";
    EXPECT_EQ(journal.Csv(), Contents(file));

    CJournal restarted;
    CJournalStore store(file);
    store.Restore(restarted);

    EXPECT_EQ(journal.GetRows(), restarted.GetRows());
    EXPECT_EQ(2u, store.Keeping().restoredRuns);
    ASSERT_TRUE(store.Keeping().restoredFrom);
    EXPECT_LT(std::chrono::system_clock::now() - *store.Keeping().restoredFrom,
              std::chrono::minutes(1));
    EXPECT_FALSE(store.Keeping().unavailable);
}

// A file the student broke by hand is put aside as it is and never written over.
TEST_F(JournalStoreTest, AnUnreadableFileIsSetAsideUnchanged) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << "kalvex lab journal,version 7\r\n";
    CJournal restarted;
    CJournalStore store(file);

    store.Restore(restarted);

    EXPECT_TRUE(restarted.GetRows().empty());
    EXPECT_EQ(
        "line 1, column 2: version 7 of the journal's format is unknown here; this program "
        "reads version 1",
        store.Keeping().unreadable.value_or(""));
    const std::filesystem::path aside = store.Keeping().setAside;
    EXPECT_EQ(file.parent_path(), aside.parent_path());
    EXPECT_EQ(0u, aside.filename().string().find("journal-unreadable-")) << aside;
    EXPECT_EQ("kalvex lab journal,version 7\r\n", Contents(aside));
    EXPECT_TRUE(store.IsKeeping());
    store.Keep(journal);
    EXPECT_EQ(journal.Csv(), Contents(file));
    EXPECT_EQ("kalvex lab journal,version 7\r\n", Contents(aside));
}

// Set aside within the same second as another, or where a name is taken by a link that leads
// nowhere (which a check for the name's file would take for free), a file gets a name of its own.
TEST_F(JournalStoreTest, NothingSetAsideIsEverWrittenOver) {
    std::filesystem::create_directories(file.parent_path());
    // Links to nowhere under the names of the seconds this test may take.
    std::vector<std::filesystem::path> links;
    const std::time_t start = std::time(nullptr);
    for (std::time_t second = start; second < start + 10; ++second) {
        std::tm local{};
        localtime_r(&second, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
        for (const std::string suffix : {"", "-2"}) {
            links.push_back(file.parent_path() /
                            ("journal-unreadable-" + std::string(stamp) + suffix + ".csv"));
            std::filesystem::create_symlink("nowhere", links.back());
        }
    }
    std::vector<std::filesystem::path> setAside;
    for (const std::string version : {"7", "8", "9"}) {
        std::ofstream(file, std::ios::binary) << "kalvex lab journal,version " + version;
        CJournal restarted;
        CJournalStore store(file);
        store.Restore(restarted);
        ASSERT_FALSE(store.Keeping().unavailable) << *store.Keeping().unavailable;
        setAside.push_back(store.Keeping().setAside);
    }
    for (std::size_t i = 0; i < setAside.size(); ++i) {
        EXPECT_EQ("kalvex lab journal,version " + std::to_string(7 + i), Contents(setAside[i]))
            << setAside[i];
    }
    for (const std::filesystem::path& link : links) {
        std::error_code error;
        EXPECT_EQ(std::filesystem::path("nowhere"), std::filesystem::read_symlink(link, error))
            << link;
    }
}

TEST_F(JournalStoreTest, AFailedWriteIsNotedAndTheNextChangeTriesAgain) {
    CJournalStore store(file);
    store.Keep(journal);
    const std::string kept = Contents(file);
    journal.SetNote(0, std::string(8000, 'n'));
    {
        const CFileSizeLimit fullDisk(4096);
        ASSERT_TRUE(fullDisk.IsSet());
        store.Keep(journal);
    }
    EXPECT_EQ("File too large", store.Keeping().writeFailure.value_or(""));
    EXPECT_EQ(kept, Contents(file)) << "the last good file stays";

    store.Keep(journal);
    EXPECT_FALSE(store.Keeping().writeFailure);
    EXPECT_EQ(journal.Csv(), Contents(file));
}

// Two laboratories at once would each write their own runs over the other's.
TEST_F(JournalStoreTest, OneLaboratoryAtATimeKeepsAFoldersJournal) {
    auto first = std::make_unique<CJournalStore>(file);
    first->Keep(journal);
    CJournal other;
    other.Clear();
    {
        CJournalStore second(file);
        second.Restore(other);
        second.Keep(other);
        EXPECT_EQ("another Kalvex pendulum keeps its journal there",
                  second.Keeping().unavailable.value_or(""));
        EXPECT_TRUE(other.GetRows().empty()) << "the second brings nothing back";
    }
    EXPECT_EQ(journal.Csv(), Contents(file)) << "the second wrote nothing";
    first.reset();
    CJournalStore next(file);
    EXPECT_TRUE(next.IsKeeping()) << "the lock goes with its store";
}

TEST_F(JournalStoreTest, WithoutADataFolderNothingIsKept) {
    CJournalStore store{std::filesystem::path()};
    store.Restore(journal);
    store.Keep(journal);
    EXPECT_EQ(2u, journal.GetRows().size());
    EXPECT_EQ("there is no data folder: neither XDG_DATA_HOME nor HOME is set",
              store.Keeping().unavailable.value_or(""));
}

}  // namespace
