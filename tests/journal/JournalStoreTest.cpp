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
#include <ostream>
#include <string>
#include <vector>

#include "FileSizeLimit.h"
#include "Journal.h"
#include "JournalFile.h"
#include "JournalStore.h"
#include "NoteText.h"
#include "Readings.h"
#include "RowName.h"
#include "TemporaryFolder.h"
#include "UnwritableFolder.h"

namespace {

constexpr std::chrono::seconds kBound{10};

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

struct DataFolderCase {
    const char* name;
    const char* dataHome;  // unset when null
    const char* home;      // unset when null
    std::filesystem::path file;
};

void PrintTo(const DataFolderCase& c, std::ostream* os) {
    *os << c.name << ": " << c.file;
}

const DataFolderCase kDataFolderCases[] = {
    {"XDG_DATA_HOME", "/data", "/home/ada", "/data/kalvex/journal.csv"},
    {"XDG_DATA_HOME unset", nullptr, "/home/ada", "/home/ada/.local/share/kalvex/journal.csv"},
    {"XDG_DATA_HOME empty", "", "/home/ada", "/home/ada/.local/share/kalvex/journal.csv"},
    {"XDG_DATA_HOME relative", "data", "/home/ada", "/home/ada/.local/share/kalvex/journal.csv"},
    {"neither", nullptr, nullptr, ""},
};

class JournalStoreDataFolder : public testing::TestWithParam<DataFolderCase> {};

TEST_P(JournalStoreDataFolder, TheDefaultFileIsInTheUsersDataFolder) {
    const CEnvironment dataHome("XDG_DATA_HOME", GetParam().dataHome);
    const CEnvironment home("HOME", GetParam().home);
    EXPECT_EQ(GetParam().file, CJournalStore::DefaultFile());
}

INSTANTIATE_TEST_SUITE_P(, JournalStoreDataFolder, testing::ValuesIn(kDataFolderCases), RowNamed());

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

    // The journal kept in `store`, then written to `mine` and moved there as a save (`saved`)
    // or an opening does.
    void KeepAndMoveTo(CJournalStore& store, bool saved) {
        store.Restore(journal);
        store.Keep(journal);
        ASSERT_TRUE(store.WaitForWrites(kBound));
        std::ofstream(mine, std::ios::binary) << journal.Csv();
        if (saved) {
            journal.MarkExported();
        }
        store.MoveTo(mine, saved);
    }

    CTemporaryFolder data;
    const std::filesystem::path file = data / "kalvex" / "journal.csv";
    const std::filesystem::path mine = data / "mine.kalvex.csv";
    CJournal journal;
};

TEST_F(JournalStoreTest, KeepsTheJournalInItsFolderAndBringsItBack) {
    {
        CJournalStore store(file);
        store.Restore(journal);
        EXPECT_EQ(0u, store.Keeping().restoredRuns) << "nothing kept yet";
        store.Keep(journal);
        ASSERT_TRUE(store.WaitForWrites(kBound));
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

// A journal saved as a file of the student's is on that file: later changes are written there,
// and the next start comes back to it, until a new journal takes the kept journal again.
TEST_F(JournalStoreTest, TheJournalStaysOnTheFileItMovedToAcrossStarts) {
    {
        CJournalStore store(file);
        KeepAndMoveTo(store, true);
        EXPECT_EQ(mine, store.Keeping().document);
        journal.SetNote(0, "after the save");
        store.Keep(journal);
        ASSERT_TRUE(store.WaitForWrites(kBound));
        EXPECT_FALSE(store.Keeping().writeFailure);
    }
    EXPECT_EQ(journal.Csv(), Contents(mine)) << "the change went to the student's file";
    EXPECT_EQ(std::string::npos, Contents(file).find("after the save")) << "not the kept one";

    CJournal restarted;
    CJournalStore store(file);
    store.Restore(restarted);
    EXPECT_EQ(journal.GetRows(), restarted.GetRows());
    EXPECT_EQ(mine, store.Keeping().document);

    store.MoveTo({}, false);
    restarted.Clear();
    store.Keep(restarted);
    ASSERT_TRUE(store.WaitForWrites(kBound));
    EXPECT_TRUE(store.Keeping().earlierSetAside.empty())
        << "the kept journal held only what the student's file has too";
    EXPECT_EQ(restarted.Csv(), Contents(file));
    EXPECT_EQ(journal.Csv(), Contents(mine)) << "the student's file as it was";
    CJournal again;
    CJournalStore(file).Restore(again);
    EXPECT_TRUE(again.GetRows().empty()) << "back on the kept journal at the next start";
}

// A journal opened from a file leaves the kept journal's runs that are in no file of the
// student's where they are; a new journal later sets them aside before it takes their place.
TEST_F(JournalStoreTest, RunsInNoFileOfTheStudentsAreSetAsideForANewJournal) {
    const std::filesystem::path other = data / "other.kalvex.csv";
    CJournal opened;
    std::ofstream(other, std::ios::binary) << opened.Csv();
    CJournalStore store(file);
    store.Restore(journal);
    store.Keep(journal);
    ASSERT_TRUE(store.WaitForWrites(kBound));
    const std::string kept = Contents(file);
    store.MoveTo(other, false);
    journal.Replace({});
    store.MoveTo({}, false);
    ASSERT_FALSE(store.Keeping().earlierSetAside.empty());
    EXPECT_EQ(kept, Contents(store.Keeping().earlierSetAside));
    EXPECT_NE(std::string::npos,
              store.Keeping().earlierSetAside.filename().string().find("journal-earlier-"));
}

// The file that the journal was on may have gone, or been broken by hand, before the next start:
// it is left as it is, and the kept journal comes back instead.
TEST_F(JournalStoreTest, AFileTheJournalWasOnThatCannotBeReadGivesTheKeptJournal) {
    {
        CJournalStore store(file);
        KeepAndMoveTo(store, false);  // as a file opened: the kept journal stays as it is
    }
    std::ofstream(mine, std::ios::binary) << "broken";
    CJournal restarted;
    CJournalStore store(file);
    store.Restore(restarted);
    EXPECT_EQ(journal.GetRows(), restarted.GetRows()) << "the kept journal's runs";
    EXPECT_TRUE(store.Keeping().document.empty());
    EXPECT_EQ(mine, store.Keeping().lostDocument);
    ASSERT_TRUE(store.Keeping().lostBecause);
    EXPECT_NE(std::string::npos, store.Keeping().lostBecause->find("line 1"));
    EXPECT_EQ("broken", Contents(mine)) << "left as it is";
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
        "reads version 1, 2 or 3",
        store.Keeping().unreadable.value_or(""));
    const std::filesystem::path aside = store.Keeping().setAside;
    EXPECT_EQ(file.parent_path(), aside.parent_path());
    EXPECT_EQ(0u, aside.filename().string().find("journal-unreadable-")) << aside;
    EXPECT_EQ("kalvex lab journal,version 7\r\n", Contents(aside));
    EXPECT_TRUE(store.IsKeeping());
    store.Keep(journal);
    ASSERT_TRUE(store.WaitForWrites(kBound));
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
    ASSERT_TRUE(store.WaitForWrites(kBound));
    const std::string kept = Contents(file);
    journal.SetNote(0, std::string(CNoteText::kMaxCharacters, 'n'));
    {
        const CFileSizeLimit fullDisk(1024);
        ASSERT_TRUE(fullDisk.IsSet());
        store.Keep(journal);
        ASSERT_TRUE(store.WaitForWrites(kBound));
    }
    EXPECT_EQ("File too large", store.Keeping().writeFailure.value_or(""));
    EXPECT_EQ(kept, Contents(file)) << "the last good file stays";

    store.Keep(journal);
    ASSERT_TRUE(store.WaitForWrites(kBound));
    EXPECT_FALSE(store.Keeping().writeFailure);
    EXPECT_EQ(journal.Csv(), Contents(file));
}

// A write killed half-way leaves its temporary file beside the journal; the next keeper of the
// folder removes it at its start, and a laboratory that does not keep the folder leaves it, as
// the keeper may be writing it.
TEST_F(JournalStoreTest, TheKeeperRemovesWhatKilledWritesLeftAtItsStart) {
    std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path left = file.parent_path() / ".journal.csv.tmp-killedwrite1";
    std::ofstream(left, std::ios::binary) << "kalvex lab journal,vers";
    {
        CJournalStore keeper(file);
        {
            CJournalStore second(file);
            second.Restore(journal);
            EXPECT_TRUE(std::filesystem::exists(left)) << "left to the keeper";
        }
    }
    CJournalStore keeper(file);
    keeper.Restore(journal);
    EXPECT_FALSE(std::filesystem::exists(left));
}

// Two laboratories at once would each write their own runs over the other's.
TEST_F(JournalStoreTest, OneLaboratoryAtATimeKeepsAFoldersJournal) {
    auto first = std::make_unique<CJournalStore>(file);
    first->Keep(journal);
    ASSERT_TRUE(first->WaitForWrites(kBound));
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

// Changes come faster than the disk writes them: the file ends with the newest, and the writes
// were the store's writer's, not the caller's.
TEST_F(JournalStoreTest, TheNewestChangeIsTheOneKept) {
    CJournalStore store(file);
    for (int i = 0; i < 50; ++i) {
        journal.SetNote(1, "note " + std::to_string(i));
        store.Keep(journal);
    }
    ASSERT_TRUE(store.WaitForWrites(kBound));
    EXPECT_EQ(journal.Csv(), Contents(file));
}

struct ReadOnlyCase {
    const char* name;
    bool readable;
};

void PrintTo(const ReadOnlyCase& c, std::ostream* os) {
    *os << c.name;
}

const ReadOnlyCase kReadOnlyCases[] = {{"readable runs", true}, {"an unreadable file", false}};

class JournalStoreReadOnly : public JournalStoreTest,
                             public testing::WithParamInterface<ReadOnlyCase> {};

// The folder can only be read (its owner took the write permission away, or it is on a
// read-only disk) and holds no lock file: its journal is shown, and says why it is not kept.
TEST_P(JournalStoreReadOnly, AReadOnlyFolderIsReadNotKept) {
    const bool readable = GetParam().readable;
    {
        CJournalStore writer(file);
        writer.Keep(journal);
    }
    std::filesystem::remove(file.parent_path() / "journal.lock");
    if (!readable) {
        std::ofstream(file, std::ios::binary) << "name,age\n";
    }
    const std::string before = Contents(file);
    const CUnwritableFolder readOnly(file.parent_path());
    ASSERT_TRUE(readOnly.IsSet());
    CJournal restarted;
    CJournalStore store(file);

    store.Restore(restarted);
    restarted.OnStart();
    restarted.OnStop(ReadingOf({kAllCargo, 1, 20, 6.3}, 1200));
    store.Keep(restarted);

    const std::size_t restored = readable ? journal.GetRows().size() : 0;
    EXPECT_EQ(restored, store.Keeping().restoredRuns);
    EXPECT_EQ(restored + 1, restarted.GetRows().size());
    EXPECT_FALSE(store.IsKeeping());
    EXPECT_TRUE(store.Keeping().readOnly);
    EXPECT_EQ("no file can be made in its folder " + file.parent_path().string() + ": " +
                  readOnly.Reason(),
              store.Keeping().unavailable.value_or(""));
    EXPECT_EQ(!readable, store.Keeping().unreadable.has_value());
    EXPECT_TRUE(store.Keeping().setAside.empty());
    EXPECT_EQ(before, Contents(file)) << "the file stays as it was";
}

INSTANTIATE_TEST_SUITE_P(, JournalStoreReadOnly, testing::ValuesIn(kReadOnlyCases), RowNamed());

// The folder and what holds it can be deleted while the laboratory runs: the next write makes
// them again.
TEST_F(JournalStoreTest, AFolderDeletedMeanwhileIsMadeAgain) {
    CJournalStore store(file);
    store.Keep(journal);
    ASSERT_TRUE(store.WaitForWrites(kBound));
    std::filesystem::remove_all(data.Path());

    journal.SetNote(0, "after the folder went");
    store.Keep(journal);
    ASSERT_TRUE(store.WaitForWrites(kBound));

    EXPECT_FALSE(store.Keeping().writeFailure) << *store.Keeping().writeFailure;
    EXPECT_EQ(journal.Csv(), Contents(file));
}

// A folder that cannot be made says why, in the system's words for the folder that stopped it.
TEST(JournalStoreFolder, AFolderThatCannotBeMadeSaysWhy) {
    CTemporaryFolder data;
    ASSERT_TRUE(data.IsValid());
    const CUnwritableFolder locked(data.Path());
    ASSERT_TRUE(locked.IsSet());
    const std::filesystem::path folder = data / "share" / "kalvex";
    const CJournalStore store(folder / "journal.csv");
    EXPECT_EQ("its folder " + folder.string() + " cannot be made: " + locked.Reason(),
              store.Keeping().unavailable.value_or(""));
}

struct ElsewhereCase {
    const char* name;
    std::vector<std::string> unwritable;  // folders in the test's data folder
    std::string expected;                 // the folder in it that takes the runs; none when empty
};

void PrintTo(const ElsewhereCase& c, std::ostream* os) {
    *os << c.name;
}

// The journal's folder is kalvex, the state folder's state/kalvex, the home folder home.
const ElsewhereCase kElsewhereCases[] = {
    {"the data folder", {}, "kalvex"},
    {"the state folder", {"kalvex"}, "state/kalvex"},
    {"the home folder", {"kalvex", "state/kalvex"}, "home"},
    {"nowhere", {"kalvex", "state/kalvex", "home"}, ""},
};

class JournalStoreElsewhere : public JournalStoreTest,
                              public testing::WithParamInterface<ElsewhereCase> {};

// At an end of the program that cannot ask where (a signal), runs that could not be kept go under
// a new name: beside the journal's file, else in the state folder, else in the home folder.
TEST_P(JournalStoreElsewhere, RunsThatCouldNotBeKeptGoElsewhereUnderANewName) {
    const ElsewhereCase& c = GetParam();
    const std::filesystem::path folder = file.parent_path();
    const std::filesystem::path state = data / "state";
    const std::filesystem::path home = data / "home";
    const CEnvironment stateHome("XDG_STATE_HOME", state.c_str());
    const CEnvironment homeFolder("HOME", home.c_str());
    CJournalStore keeper(file);
    keeper.Keep(journal);
    ASSERT_TRUE(keeper.WaitForWrites(kBound));
    const std::string kept = Contents(file);
    CJournal other;
    other.OnStart();
    other.OnStop(ReadingOf({kCargo20, 2, 60, 80.0}, 2500));
    const CJournalStore second(file);
    ASSERT_TRUE(second.IsKeptByAnother());
    std::filesystem::create_directories(state / "kalvex");
    std::filesystem::create_directories(home);
    std::vector<std::unique_ptr<CUnwritableFolder>> locked;
    for (const std::string& place : c.unwritable) {
        locked.push_back(std::make_unique<CUnwritableFolder>(data / place));
        ASSERT_TRUE(locked.back()->IsSet()) << place;
    }

    const CJournalStore::Elsewhere first = second.SaveElsewhere(other);
    const CJournalStore::Elsewhere again = second.SaveElsewhere(other);

    if (c.expected.empty()) {
        const std::string* why = std::get_if<std::string>(&first);
        ASSERT_NE(why, nullptr);
        for (const std::filesystem::path& place : {folder, state / "kalvex", home}) {
            EXPECT_NE(std::string::npos, why->find(place.string() + ": ")) << *why;
        }
        return;
    }
    for (const CJournalStore::Elsewhere& saved : {first, again}) {
        const auto* path = std::get_if<std::filesystem::path>(&saved);
        ASSERT_NE(path, nullptr) << std::get<std::string>(saved);
        EXPECT_EQ(data / c.expected, path->parent_path());
        EXPECT_EQ(0u, path->filename().string().find("journal-unsaved-")) << *path;
        EXPECT_EQ(other.Csv(), Contents(*path));
    }
    EXPECT_NE(std::get<std::filesystem::path>(first), std::get<std::filesystem::path>(again))
        << "the second took the first's place";
    EXPECT_EQ(kept, Contents(file)) << "the kept journal is the keeper's";
}

INSTANTIATE_TEST_SUITE_P(, JournalStoreElsewhere, testing::ValuesIn(kElsewhereCases), RowNamed());

TEST_F(JournalStoreTest, WithoutADataFolderNothingIsKept) {
    CJournalStore store{std::filesystem::path()};
    store.Restore(journal);
    store.Keep(journal);
    EXPECT_EQ(2u, journal.GetRows().size());
    EXPECT_EQ("there is no data folder: neither XDG_DATA_HOME nor HOME is set",
              store.Keeping().unavailable.value_or(""));
}

}  // namespace
