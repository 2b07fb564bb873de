#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <string>

#include "FileBytes.h"
#include "FileSizeLimit.h"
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

// A named pipe given as the journal's file hung the user-interface thread in open() until a
// writer came, and no signal could end it. Here the reading must come back at once; if it does
// not, the test opens the pipe for writing itself so that the reading ends and the test fails
// instead of hanging.
TEST_F(FileBytes, ReadRefusesWhatIsNotAFileAtOnceAndSaysWhatItIs) {
    const std::filesystem::path pipe = folder / "pipe.csv";
    ASSERT_EQ(0, ::mkfifo(pipe.c_str(), 0600));
    const std::filesystem::path socket = folder / "socket.csv";
    ASSERT_TRUE(MakeSocket(socket));
    const std::filesystem::path linkToPipe = folder / "link.csv";
    std::filesystem::create_symlink(pipe, linkToPipe);
    const struct {
        const char* name;
        std::filesystem::path path;
        std::string message;
    } cases[] = {
        {"a named pipe", pipe, "it is a named pipe, not a file"},
        {"a link to a named pipe", linkToPipe, "it is a named pipe, not a file"},
        {"a folder", folder.Path(), "it is a folder, not a file"},
        {"a device that never ends", "/dev/zero", "it is a device, not a file"},
        {"a device that is always empty", "/dev/null", "it is a device, not a file"},
        {"a socket", socket, "it is a socket, not a file"},
    };
    for (const auto& c : cases) {
        std::future<CFileBytes::Reading> reading =
            std::async(std::launch::async, [&] { return CFileBytes::Read(c.path, 1000); });
        if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            ADD_FAILURE() << c.name << ": the reading waits";
            ::close(::open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
        }
        EXPECT_EQ(c.message, reading.get().error.value_or("read")) << c.name;
    }
}

}  // namespace
