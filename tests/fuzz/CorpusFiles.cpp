#include "CorpusFiles.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

void PrintTo(const CorpusFile& file, std::ostream* os) {
    *os << file.path.string();
}

std::vector<CorpusFile> CorpusFiles(const std::filesystem::path& folder) {
    std::vector<CorpusFile> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        files.push_back({entry.path().filename().string(), entry.path()});
    }
    std::sort(files.begin(), files.end(),
              [](const CorpusFile& a, const CorpusFile& b) { return a.name < b.name; });
    return files;
}

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
