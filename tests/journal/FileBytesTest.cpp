#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <set>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <ostream>
#include <string>

#include "ChildProcess.h"
#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "RowName.h"
#include "TemporaryFolder.h"

namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Put(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

int FilesIn(const std::filesystem::path& folder) {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder),
                                          std::filesystem::directory_iterator()));
}

mode_t Mode(const std::filesystem::path& file) {
    struct stat status {};
    ::stat(file.c_str(), &status);
    return status.st_mode & 07777;
}

class FileBytes : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.IsValid()); }

    CTemporaryFolder folder;
    const std::filesystem::path file = folder / "runs.csv";
    const std::string bytes = std::string(10000, 'x') + "\r\n";
};

TEST_F(FileBytes, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
    EXPECT_EQ(std::nullopt, CFileBytes::WriteAtomically(file, "first"));
    EXPECT_EQ("first", Contents(file));
    ::chmod(file.c_str(), 0640);

    EXPECT_EQ(std::nullopt, CFileBytes::WriteAtomically(file, bytes));

    EXPECT_EQ(bytes, Contents(file));
    EXPECT_EQ(0640u, Mode(file));
    EXPECT_EQ(1, FilesIn(folder.Path())) << "no temporary file left behind";
}

// A full disk: the file system takes the first 4 KB and refuses the rest. Qt's QSaveFile put
// the cut file in the old one's place and said nothing.
TEST_F(FileBytes, AFullDiskKeepsTheOldFileAndSaysWhy) {
    Put(file, "the old journal");
    std::optional<std::string> reason;
    {
        const CFileSizeLimit fullDisk(4096);
        ASSERT_TRUE(fullDisk.IsSet());
        reason = CFileBytes::WriteAtomically(file, bytes);
    }
    EXPECT_EQ("File too large", reason.value_or("no failure"));
    EXPECT_EQ("the old journal", Contents(file));
    EXPECT_EQ(1, FilesIn(folder.Path())) << "the temporary file is removed";
}

TEST_F(FileBytes, AMissingFolderSaysWhy) {
    EXPECT_EQ("No such file or directory",
              CFileBytes::WriteAtomically(folder / "none" / "runs.csv", bytes).value_or(""));
}

// The link stays a link, to the file that now holds the new bytes.
TEST_F(FileBytes, ALinkIsFollowedToTheFileItNames) {
    Put(file, "old");
    const std::filesystem::path link = folder / "link.csv";
    std::filesystem::create_symlink(file, link);

    EXPECT_EQ(std::nullopt, CFileBytes::WriteAtomically(link, "new"));

    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ("new", Contents(file));
}

TEST_F(FileBytes, ReadTakesAWholeFileUpToTheBound) {
    Put(file, bytes);
    const CFileBytes::Reading whole = CFileBytes::Read(file, 10002);
    EXPECT_EQ(bytes, whole.bytes);
    EXPECT_FALSE(whole.error);
    EXPECT_FALSE(whole.tooLarge);

    const CFileBytes::Reading large = CFileBytes::Read(file, 10001);
    EXPECT_TRUE(large.tooLarge);
    EXPECT_EQ(10002, large.size);
    EXPECT_TRUE(large.bytes.empty());

    EXPECT_EQ("No such file or directory",
              CFileBytes::Read(folder / "none.csv", 10).error.value_or(""));
}

// A named socket in the folder, as a program that listens there leaves one.
bool MakeSocket(const std::filesystem::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// `name` in `folder`, the folder itself when empty; a path from the root stands as it is.
std::filesystem::path In(const CTemporaryFolder& folder, const std::string& name) {
    if (name.empty()) {
        return folder.Path();
    }
    return name.starts_with('/') ? std::filesystem::path(name) : folder / name;
}

struct NotAFileCase {
    const char* name;
    std::string path;  // as In() takes it
    std::string message;
};

void PrintTo(const NotAFileCase& c, std::ostream* os) {
    *os << c.name << ": " << testing::PrintToString(c.message);
}

const NotAFileCase kNotAFileCases[] = {
    {"a named pipe", "pipe.csv", "it is a named pipe, not a file"},
    {"a link to a named pipe", "link.csv", "it is a named pipe, not a file"},
    {"a folder", "", "it is a folder, not a file"},
    {"a device that never ends", "/dev/zero", "it is a device, not a file"},
    {"a device that is always empty", "/dev/null", "it is a device, not a file"},
    {"a socket", "socket.csv", "it is a socket, not a file"},
};

class FileBytesNotAFile : public FileBytes, public testing::WithParamInterface<NotAFileCase> {};

// A named pipe given as the journal's file hung the user-interface thread in open() until a
// writer came, and no signal could end it. Here the reading must come back at once; if it does
// not, the test opens the pipe for writing itself so that the reading ends and the test fails
// instead of hanging.
TEST_P(FileBytesNotAFile, ReadRefusesWhatIsNotAFileAtOnceAndSaysWhatItIs) {
    const std::filesystem::path pipe = folder / "pipe.csv";
    ASSERT_EQ(0, ::mkfifo(pipe.c_str(), 0600));
    ASSERT_TRUE(MakeSocket(folder / "socket.csv"));
    std::filesystem::create_symlink(pipe, folder / "link.csv");
    const std::filesystem::path path = In(folder, GetParam().path);
    std::future<CFileBytes::Reading> reading =
        std::async(std::launch::async, [&] { return CFileBytes::Read(path, 1000); });
    if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << "the reading waits";
        ::close(::open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
    }
    EXPECT_EQ(GetParam().message, reading.get().error.value_or("read"));
}

INSTANTIATE_TEST_SUITE_P(, FileBytesNotAFile, testing::ValuesIn(kNotAFileCases), RowNamed());

// A write killed halfway: the kernel ends the process at the first byte past `bytes`, as the
// default action of SIGXFSZ has it. What it returns if it lives on.
std::string KilledWrite(const std::filesystem::path& file, const std::string& bytes, rlim_t limit) {
    rlimit size{};
    ::getrlimit(RLIMIT_FSIZE, &size);
    size.rlim_cur = limit;
    ::setrlimit(RLIMIT_FSIZE, &size);
    std::signal(SIGXFSZ, SIG_DFL);
    return CFileBytes::WriteAtomically(file, bytes).value_or("written");
}

std::string HowItEnded(const std::optional<CChildProcess::Ending>& ending) {
    if (!ending) {
        return "not started";
    }
    if (WIFSIGNALED(ending->status)) {
        return "killed by signal " + std::to_string(WTERMSIG(ending->status));
    }
    return ending->output;
}

std::set<std::string> Names(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Five kills during a write once left five hidden temporary files for good. Each write still
// leaves its own (nothing runs after a kill), and the file's writer removes them at its next
// start, and nothing else: not another file's, not one that a write in progress holds, not a
// name that only looks like one.
TEST_F(FileBytes, TemporariesOfKilledWritesAreRemovedAndNothingElse) {
    Put(file, "the old journal");
    constexpr int kKills = 3;
    for (int i = 0; i < kKills; ++i) {
        EXPECT_EQ("killed by signal " + std::to_string(SIGXFSZ),
                  HowItEnded(CChildProcess::Run([&] { return KilledWrite(file, bytes, 4096); })));
    }
    EXPECT_EQ(1 + kKills, FilesIn(folder.Path())) << "each killed write left its temporary";
    const std::set<std::string> others = {
        "runs.csv",       ".other.csv.tmp-k2x9a",    "runs.csv.tmp-k2x9a",
        ".runs.csv.tmp-", ".runs.csv.tmp-k2x9a.csv", ".runs.csv.tmp-being-written"};
    for (const std::string& name : others) {
        if (name != "runs.csv") {
            Put(folder / name, "x");
        }
    }
    const int writing = ::open((folder / ".runs.csv.tmp-being-written").c_str(), O_RDONLY);
    ASSERT_EQ(0, ::flock(writing, LOCK_EX));

    EXPECT_EQ(static_cast<std::size_t>(kKills), CFileBytes::RemoveStaleTemporaries(file));

    ::close(writing);
    EXPECT_EQ(others, Names(folder.Path()));
    EXPECT_EQ("the old journal", Contents(file));
}

// A killed writer's temporary once stopped every write of a later process with the same
// process id ("File exists"), as the first processes of two PID namespaces have. The writers
// here are the second process of a namespace of their own each.
TEST_F(FileBytes, AWriterWithTheIdOfAKilledOneStillWrites) {
    Put(file, "the old journal");
    const auto inNewNamespace = [](const std::function<std::string()>& body) {
        return HowItEnded(CChildProcess::Run([&]() -> std::string {
            if (::unshare(CLONE_NEWPID) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWPID) != 0) {
                return "no namespace";
            }
            // The namespace's first process takes no signal at its default action.
            return HowItEnded(
                CChildProcess::Run([&] { return HowItEnded(CChildProcess::Run(body)); }));
        }));
    };
    const std::string first = inNewNamespace([&] { return KilledWrite(file, bytes, 4096); });
    if (first == "no namespace") {
        GTEST_SKIP() << "no PID namespace can be made here";
    }
    EXPECT_EQ("killed by signal " + std::to_string(SIGXFSZ), first);

    EXPECT_EQ("written", inNewNamespace([&] {
                  return CFileBytes::WriteAtomically(file, bytes).value_or("written");
              }));
    EXPECT_EQ(bytes, Contents(file));
}

struct ReplaceCase {
    const char* name;
    std::string path;    // in the test's folder
    std::string result;  // of the write
    std::string target;  // holds "old" unless written; none when empty
};

void PrintTo(const ReplaceCase& c, std::ostream* os) {
    *os << c.name << ": " << c.path << " gives " << testing::PrintToString(c.result);
}

const ReplaceCase kReplaceCases[] = {
    {"a read-only export", "export.csv", "the file is read-only", "export.csv"},
    {"the read-only target of a link", "journal.csv", "the file is read-only", "export.csv"},
    {"the writable target of a link", "link.csv", "written", "shared.csv"},
    {"a writable file", "shared.csv", "written", "shared.csv"},
    {"a folder", "folder.csv", "it is a folder, not a file", ""},
    {"a named pipe", "pipe.csv", "it is a named pipe, not a file", ""},
};

class FileBytesReplace : public FileBytes, public testing::WithParamInterface<ReplaceCase> {};

// A rename replaces a file that its user may not write, and the file a link leads to, as long as
// the folder may be written: an export over a read-only file, or the read-only target of a
// journal.csv link, was replaced all the same. Only what the user could open for writing is
// replaced now; the writer is a user without root's right to write any file.
TEST_P(FileBytesReplace, ReplacesOnlyWhatTheUserCouldOpenForWriting) {
    const ReplaceCase& c = GetParam();
    ASSERT_EQ(0, ::chmod(folder.Path().c_str(), 0777));
    const auto made = [&](const std::string& name, mode_t mode) {
        Put(folder / name, "old");
        ::chmod((folder / name).c_str(), mode);
        return folder / name;
    };
    const std::filesystem::path readOnly = made("export.csv", 0444);
    const std::filesystem::path writable = made("shared.csv", 0666);
    std::filesystem::create_symlink(readOnly, folder / "journal.csv");
    std::filesystem::create_symlink(writable, folder / "link.csv");
    std::filesystem::create_directory(folder / "folder.csv");
    ::chmod((folder / "folder.csv").c_str(), 0777);
    ASSERT_EQ(0, ::mkfifo((folder / "pipe.csv").c_str(), 0666));

    const std::optional<std::string> result = CChildProcess::AsUser(
        [&] { return CFileBytes::WriteAtomically(folder / c.path, "new").value_or("written"); });
    ASSERT_TRUE(result) << "no user to write as";
    EXPECT_EQ(c.result, *result);
    if (!c.target.empty()) {
        EXPECT_EQ(c.result == "written" ? "new" : "old", Contents(folder / c.target));
    }
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "journal.csv"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.csv"));
    EXPECT_TRUE(std::filesystem::is_fifo(folder / "pipe.csv"));
    EXPECT_EQ(6, FilesIn(folder.Path())) << "no temporary file left behind";
}

INSTANTIATE_TEST_SUITE_P(, FileBytesReplace, testing::ValuesIn(kReplaceCases), RowNamed());

bool SymlinksProtected() {
    std::ifstream setting("/proc/sys/fs/protected_symlinks");
    int value = 0;
    return setting >> value && value == 1;
}

// In a sticky folder that anyone may write (/tmp), the kernel follows a link of another user
// only for that user, so that nobody can lay a link there to a file of yours for you to write
// over. A link resolved by the program itself bypassed that.
TEST_F(FileBytes, AnotherUsersLinkInAStickyFolderIsNotFollowed) {
    if (!SymlinksProtected()) {
        GTEST_SKIP() << "fs.protected_symlinks is off on this machine";
    }
    if (::geteuid() != 0) {
        GTEST_SKIP() << "making another user's link takes root";
    }
    ASSERT_EQ(0, ::chmod(folder.Path().c_str(), 0777));
    const std::filesystem::path sticky = folder / "tmp";
    std::filesystem::create_directory(sticky);
    ASSERT_EQ(0, ::chmod(sticky.c_str(), 01777));
    const std::filesystem::path yours = folder / "yours.csv";
    Put(yours, "yours");
    constexpr uid_t kNobody = 65534;
    constexpr uid_t kOther = 1000;
    ASSERT_EQ(0, ::chown(yours.c_str(), kNobody, kNobody));
    const std::filesystem::path link = sticky / "journal.csv";
    std::filesystem::create_symlink(yours, link);
    ASSERT_EQ(0, ::lchown(link.c_str(), kOther, kOther));

    const std::optional<std::string> result = CChildProcess::AsUser(
        [&] { return CFileBytes::WriteAtomically(link, "laid").value_or("written"); });

    ASSERT_TRUE(result);
    EXPECT_EQ("Permission denied", *result);
    EXPECT_EQ("yours", Contents(yours));
}

}  // namespace
