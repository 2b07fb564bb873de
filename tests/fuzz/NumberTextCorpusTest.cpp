// The fuzz target's seed corpus, and whatever the fuzzer found and was kept there, replayed in
// every build: each text must read the same with ParseDialogDouble and with the reference.

#include <gtest/gtest.h>

#include "CorpusFiles.h"
#include "NumberTextComparison.h"
#include "RowName.h"

namespace {

TEST(NumberTextCorpus, HoldsTexts) {
    EXPECT_FALSE(CorpusFiles(KALVEX_NUMBER_CORPUS).empty())
        << KALVEX_NUMBER_CORPUS << " is no corpus, or an empty one";
}

class NumberTextCorpusFile : public testing::TestWithParam<CorpusFile> {};

TEST_P(NumberTextCorpusFile, EveryTextReadsAsTheReferenceReadsIt) {
    EXPECT_EQ(CompareWithReference(Contents(GetParam().path)), "");
}

INSTANTIATE_TEST_SUITE_P(, NumberTextCorpusFile,
                         testing::ValuesIn(CorpusFiles(KALVEX_NUMBER_CORPUS)), RowNamed());

}  // namespace
