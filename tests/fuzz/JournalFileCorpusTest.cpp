// The journal's round trip in every build, from both sides: the reader's fuzz corpus, each file
// of which must load all or nothing and come back as it was; and the writer's, each of which
// makes a journal that must come back from its file as it was, with journals made from seeded
// random bytes besides. Whatever the fuzzers found and was kept in a corpus is replayed too.

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "CorpusFiles.h"
#include "JournalRoundTrip.h"
#include "RowName.h"

namespace {

TEST(JournalFileCorpus, HoldsFilesOfBothSides) {
    EXPECT_FALSE(CorpusFiles(KALVEX_JOURNAL_CORPUS).empty())
        << KALVEX_JOURNAL_CORPUS << " is no corpus, or an empty one";
    EXPECT_FALSE(CorpusFiles(KALVEX_JOURNAL_WRITER_CORPUS).empty())
        << KALVEX_JOURNAL_WRITER_CORPUS << " is no corpus, or an empty one";
}

class JournalFileCorpusFile : public testing::TestWithParam<CorpusFile> {};

TEST_P(JournalFileCorpusFile, EveryFileLoadsAllOrNothingAndComesBackAsItWas) {
    EXPECT_EQ(CheckJournalRoundTrip(Contents(GetParam().path)), "");
}

INSTANTIATE_TEST_SUITE_P(, JournalFileCorpusFile,
                         testing::ValuesIn(CorpusFiles(KALVEX_JOURNAL_CORPUS)), RowNamed());

class JournalWriterCorpusFile : public testing::TestWithParam<CorpusFile> {};

TEST_P(JournalWriterCorpusFile, EveryJournalOfTheWritersCorpusComesBackAsItWas) {
    EXPECT_EQ(CheckBuiltJournalRoundTrip(Contents(GetParam().path)), "");
}

INSTANTIATE_TEST_SUITE_P(, JournalWriterCorpusFile,
                         testing::ValuesIn(CorpusFiles(KALVEX_JOURNAL_WRITER_CORPUS)), RowNamed());

std::string Hex(const std::string& bytes) {
    std::string hex;
    for (const char c : bytes) {
        char code[4];
        std::snprintf(code, sizeof code, "%02x", static_cast<unsigned char>(c));
        hex += code;
    }
    return hex;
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
