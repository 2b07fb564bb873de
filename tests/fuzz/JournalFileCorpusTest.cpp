// The journal reader's fuzz corpus, and whatever the fuzzer found and was kept there, replayed in
// every build: each file must load all or nothing and come back as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "JournalRoundTrip.h"

namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(JournalFileCorpus, EveryFileLoadsAllOrNothingAndComesBackAsItWas) {
    const std::filesystem::path corpus(KALVEX_JOURNAL_CORPUS);
    ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
    int taken = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_EQ(CheckJournalRoundTrip(Contents(entry.path())), "");
        ++taken;
    }
    EXPECT_GT(taken, 0) << "the corpus is empty";
}

}  // namespace
