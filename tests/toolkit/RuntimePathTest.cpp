#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "RowName.h"
#include "RuntimePath.h"
#include "TemporaryFolder.h"

namespace {

// XDG_RUNTIME_DIR set for the scope, or removed for nullptr.
class CRuntimeFolder {
public:
    explicit CRuntimeFolder(const char* value) {
        if (const char* old = std::getenv("XDG_RUNTIME_DIR")) {
            m_old = old;
        }
        value != nullptr ? ::setenv("XDG_RUNTIME_DIR", value, 1) : ::unsetenv("XDG_RUNTIME_DIR");
    }
    ~CRuntimeFolder() {
        m_old ? ::setenv("XDG_RUNTIME_DIR", m_old->c_str(), 1) : ::unsetenv("XDG_RUNTIME_DIR");
    }
    CRuntimeFolder(const CRuntimeFolder&) = delete;
    CRuntimeFolder& operator=(const CRuntimeFolder&) = delete;

private:
    std::optional<std::string> m_old;
};

// A runtime folder of the test's own, and the name in it for a student's data folder.
class ToolkitRuntimePath : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_runtime.IsValid());
        m_name = RuntimePathFor("/home/student/.local/share/kalvex", ".x");
    }

    const CTemporaryFolder m_runtime;
    const CRuntimeFolder m_set{m_runtime.Path().c_str()};
    std::filesystem::path m_name;
};

TEST_F(ToolkitRuntimePath, OneDataFolderOneNameInTheRuntimeFolder) {
    EXPECT_EQ(m_name.parent_path(), m_runtime.Path());
    EXPECT_EQ(0u, m_name.filename().string().find("kalvex-")) << m_name;
    EXPECT_EQ(".x", m_name.extension());
}

// Another spelling of the data folder, and whether it is the same folder.
struct SpellingCase {
    const char* name;
    const char* folder;
    bool same;
};

void PrintTo(const SpellingCase& row, std::ostream* os) {
    *os << row.name << ": " << row.folder;
}

const SpellingCase kSpellingCases[] = {
    {"a trailing separator", "/home/student/.local/share/kalvex/", true},
    {"a way round", "/home/student/.local/share/../share/kalvex", true},
    {"another student's", "/home/other/.local/share/kalvex", false},
};

class ToolkitRuntimePathSpelling : public ToolkitRuntimePath,
                                   public testing::WithParamInterface<SpellingCase> {};

TEST_P(ToolkitRuntimePathSpelling, OneDataFolderOneNameInTheRuntimeFolder) {
    EXPECT_EQ(RuntimePathFor(GetParam().folder, ".x") == m_name, GetParam().same);
}

INSTANTIATE_TEST_SUITE_P(, ToolkitRuntimePathSpelling, testing::ValuesIn(kSpellingCases),
                         RowNamed());

struct RuntimeCase {
    const char* name;
    const char* runtime;  // XDG_RUNTIME_DIR, unset when null
};

void PrintTo(const RuntimeCase& row, std::ostream* os) {
    *os << row.name;
}

const RuntimeCase kNoRuntimeCases[] = {
    {"unset", nullptr},
    {"empty", ""},
    {"relative", "relative/run"},
    {"a folder that is not there", "/no/such/folder"},
};

class ToolkitRuntimePathWithout : public testing::TestWithParam<RuntimeCase> {};

TEST_P(ToolkitRuntimePathWithout, WithoutARuntimeFolderTheUsersNameInTheTemporaryFolder) {
    const CRuntimeFolder set(GetParam().runtime);
    const std::filesystem::path name = RuntimePathFor("/data/kalvex", ".lock");
    EXPECT_EQ(name.parent_path(), std::filesystem::temp_directory_path());
    EXPECT_EQ(0u, name.filename().string().find("kalvex-" + std::to_string(::getuid()) + "-"))
        << name;
}

INSTANTIATE_TEST_SUITE_P(, ToolkitRuntimePathWithout, testing::ValuesIn(kNoRuntimeCases),
                         RowNamed());

}  // namespace
