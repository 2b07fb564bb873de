// The journal's round trip in every build, from both sides: the reader's fuzz corpus, each file
// of which must load all or nothing and come back as it was; and the writer's, each of which
// makes a journal that must come back from its file as it was, with journals made from seeded
// random bytes besides. Whatever the fuzzers found and was kept in a corpus is replayed too.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>

#include "JournalRoundTrip.h"

namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ExpectEachFileHolds(const std::filesystem::path& corpus,
                         const std::function<std::string(std::string_view)>& check) {
    ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
    int taken = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_EQ(check(Contents(entry.path())), "");
        ++taken;
    }
    EXPECT_GT(taken, 0) << "the corpus is empty";
}

std::string Hex(const std::string& bytes) {
    std::string hex;
    for (const char c : bytes) {
        char code[4];
        std::snprintf(code, sizeof code, "%02x", static_cast<unsigned char>(c));
        hex += code;
    }
    return hex;
}

TEST(JournalFileCorpus, EveryFileLoadsAllOrNothingAndComesBackAsItWas) {
    ExpectEachFileHolds(KALVEX_JOURNAL_CORPUS, &CheckJournalRoundTrip);
}

TEST(JournalFileCorpus, EveryJournalOfTheWritersCorpusComesBackAsItWas) {
    ExpectEachFileHolds(KALVEX_JOURNAL_WRITER_CORPUS, &CheckBuiltJournalRoundTrip);
}

// The writer's property over its whole range, from a fixed seed: a failing input is printed in
// hexadecimal, to be kept in the writer's corpus once mended.
TEST(JournalFileCorpus, EveryJournalFromRandomBytesComesBackAsItWas) {
    std::mt19937 random(4021);
    constexpr int kJournals = 2000;
    for (int i = 0; i < kJournals; ++i) {
        std::string bytes(random() % 512, '\0');
        for (char& c : bytes) {
            c = static_cast<char>(random());
        }
        const std::string fault = CheckBuiltJournalRoundTrip(bytes);
        EXPECT_EQ("", fault) << "journal " << i << " from the bytes " << Hex(bytes);
        if (!fault.empty()) {
            break;
        }
    }
}

}  // namespace
