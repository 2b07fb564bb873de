// The writer's side of the journal's round trip in every build: the fuzz target's corpus, and
// journals made from seeded random bytes, each written and read back as it was.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "JournalRoundTrip.h"

namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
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

TEST(JournalWriterCorpus, EveryJournalOfTheCorpusComesBackAsItWas) {
    const std::filesystem::path corpus(KALVEX_JOURNAL_WRITER_CORPUS);
    ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
    int taken = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_EQ(CheckBuiltJournalRoundTrip(Contents(entry.path())), "");
        ++taken;
    }
    EXPECT_GT(taken, 0) << "the corpus is empty";
}

// The same property over the writer's whole range, from a fixed seed: a failing input is printed
// in hexadecimal, to be kept in the corpus once mended.
TEST(JournalWriter, EveryJournalFromRandomBytesComesBackAsItWas) {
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
