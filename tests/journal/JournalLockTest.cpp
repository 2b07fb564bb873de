/*
 * Exercises the lock that lets one holder at a time keep a journal folder: taking it, moving it,
 * losing its holder and failing to get it. Most checks call Take again on the same folder while a
 * first lock is alive and look at the state that comes back. The outcome hangs on object
 * lifetimes, so the scopes and temporaries in these tests matter. One test forks a child to have a
 * holder that dies without running destructors, and another hands the lock to a store.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>

#include "JournalLock.h"
#include "JournalStore.h"
#include "TemporaryFolder.h"

namespace {

using EState = CJournalLock::EState;

class JournalLockTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(data.IsValid()); }

    CTemporaryFolder data;
    // Declared after `data`, from which it is built, because members are initialised in order of
    // declaration. SetUp does not create this subfolder.
    const std::filesystem::path folder = data / "kalvex";
};

TEST_F(JournalLockTest, OneHolderAtATimeAndTheMoveHandsItOver) {
    CJournalLock first = CJournalLock::Take(folder);
    ASSERT_EQ(EState::Held, first.State()) << first.Failure();
    // The rival is in the same process, so exclusion has to work per holder; a lock owned by the
    // process as a whole, such as a classic fcntl record lock, would let this one through.
    EXPECT_EQ(EState::HeldByAnother, CJournalLock::Take(folder).State());

    CJournalLock moved = std::move(first);
    EXPECT_EQ(EState::Held, moved.State());
    EXPECT_EQ(EState::HeldByAnother, CJournalLock::Take(folder).State())
        << "the move let go of nothing";
    { const CJournalLock gone = std::move(moved); }
    // `first` and `moved` are still in scope here, so this also shows that a lock moved from holds
    // nothing.
    EXPECT_EQ(EState::Held, CJournalLock::Take(folder).State()) << "it goes with its holder";
}

// The laboratory that holds the lock is killed: nothing of it stands in the next one's way.
TEST_F(JournalLockTest, AKilledHolderLeavesTheFolderFree) {
    int ready[2];
    ASSERT_EQ(0, ::pipe(ready));
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const CJournalLock lock = CJournalLock::Take(folder);
        const char state = lock.State() == EState::Held ? 'y' : 'n';
        // The byte tells the parent that the attempt is over and how it went, as a failed
        // assertion in the child would not reach the parent's result.
        [[maybe_unused]] const ssize_t written = ::write(ready[1], &state, 1);
        ::pause();
        ::_exit(0);
    }
    char state = 0;
    // Blocks until the child has tried; without this wait the parent could take the lock first.
    ASSERT_EQ(1, ::read(ready[0], &state, 1));
    ASSERT_EQ('y', state) << "the child took the lock";
    EXPECT_EQ(EState::HeldByAnother, CJournalLock::Take(folder).State());

    ::kill(holder, SIGKILL);
    // kill only sends the signal. Waiting for the child makes sure it has ended, and the kernel
    // has closed its files, before the lock is tried again.
    int status = 0;
    ::waitpid(holder, &status, 0);
    EXPECT_EQ(EState::Held, CJournalLock::Take(folder).State());
    ::close(ready[0]);
    ::close(ready[1]);
}

// The student deletes the data folder while the laboratory runs: a later start still finds the
// folder kept, by the laboratory that will make it again at its next write.
TEST_F(JournalLockTest, TheLockOutlivesItsFolder) {
    const CJournalLock held = CJournalLock::Take(folder);
    ASSERT_EQ(EState::Held, held.State()) << held.Failure();

    // A lock resting only on a file in this folder would be lost here, as a later start could make
    // a new file and lock that.
    std::filesystem::remove_all(folder);

    const CJournalLock later = CJournalLock::Take(folder);
    EXPECT_EQ(EState::HeldByAnother, later.State());
    EXPECT_EQ("another Kalvex pendulum keeps its journal there", later.Failure());
}

// The runtime folder's clean-up skips files with the sticky bit; the holder removes its own.
TEST_F(JournalLockTest, TheRuntimeFileStaysWhileHeldAndGoesWithItsHolder) {
    // Outlives the lock, so that the path can still be checked after the holder has gone.
    std::filesystem::path file;
    {
        const CJournalLock held = CJournalLock::Take(folder);
        file = held.RuntimeFile();
        struct stat status {};
        ASSERT_EQ(0, ::stat(file.c_str(), &status)) << file;
        EXPECT_TRUE(status.st_mode & S_ISVTX);
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(EState::Held, CJournalLock::Take(folder).State());
}

TEST_F(JournalLockTest, TheStoreKeepsWithTheLockItIsGiven) {
    const std::filesystem::path file = folder / "journal.csv";
    CJournalLock held = CJournalLock::Take(folder);
    // The store takes over the lock; `held` no longer keeps the folder, `keeper` does until the
    // end of the test.
    CJournalStore keeper(file, std::move(held));
    EXPECT_TRUE(keeper.IsKeeping());
    EXPECT_FALSE(keeper.IsKeptByAnother());

    // This Take fails while `keeper` lives, and the store is given the failed lock, whose reason
    // it passes on as its own.
    const CJournalStore second(file, CJournalLock::Take(folder));
    EXPECT_FALSE(second.IsKeeping());
    EXPECT_TRUE(second.IsKeptByAnother());
    EXPECT_EQ("another Kalvex pendulum keeps its journal there",
              second.Keeping().unavailable.value_or(""));
}

TEST_F(JournalLockTest, AFolderThatCannotBeMadeSaysWhy) {
    const CJournalLock none = CJournalLock::Take({});
    EXPECT_EQ(EState::Failed, none.State());
    EXPECT_EQ("there is no data folder", none.Failure());

    // /dev/null is a device, so no folder can be made under it whatever the user's rights; the
    // test gives the same result for root.
    const CJournalLock underAFile = CJournalLock::Take("/dev/null/kalvex");
    EXPECT_EQ(EState::Failed, underAFile.State());
    EXPECT_EQ("its folder /dev/null/kalvex cannot be made: Not a directory", underAFile.Failure());
}

}  // namespace
