#pragma once

// The files of a fuzz corpus as the rows of a parameterised test: each file a test named after
// it, so that --gtest_filter replays one and a failure names it.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

struct CorpusFile {
    std::string name;  // of the file, without its folder
    std::filesystem::path path;
};

void PrintTo(const CorpusFile& file, std::ostream* os);

// The files of `folder` in the order of their names; none if it is not a folder.
std::vector<CorpusFile> CorpusFiles(const std::filesystem::path& folder);

// The bytes of `file`.
std::string Contents(const std::filesystem::path& file);
