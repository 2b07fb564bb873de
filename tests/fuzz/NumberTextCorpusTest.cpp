// The fuzz target's seed corpus, and whatever the fuzzer found and was kept there, replayed in
// every build: each text must read the same with ParseDialogDouble and with the reference.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "NumberTextComparison.h"

namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(NumberTextCorpus, EveryTextReadsAsTheReferenceReadsIt) {
    const std::filesystem::path corpus(KALVEX_NUMBER_CORPUS);
    ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
    bool any = false;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        any = true;
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_EQ(CompareWithReference(Contents(entry.path())), "");
    }
    EXPECT_TRUE(any) << "the corpus is empty";
}

}  // namespace
