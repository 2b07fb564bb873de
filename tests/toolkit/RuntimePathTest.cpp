#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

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

TEST(ToolkitRuntimePath, OneDataFolderOneNameInTheRuntimeFolder) {
    const CTemporaryFolder runtime;
    ASSERT_TRUE(runtime.IsValid());
    const CRuntimeFolder set(runtime.Path().c_str());
    const std::filesystem::path name = RuntimePathFor("/home/student/.local/share/kalvex", ".x");
    EXPECT_EQ(name.parent_path(), runtime.Path());
    EXPECT_EQ(0u, name.filename().string().find("kalvex-")) << name;
    EXPECT_EQ(".x", name.extension());
    const struct {
        const char* name;
        const char* folder;
        bool same;
    } spellings[] = {
        {"a trailing separator", "/home/student/.local/share/kalvex/", true},
        {"a way round", "/home/student/.local/share/../share/kalvex", true},
        {"another student's", "/home/other/.local/share/kalvex", false},
    };
    for (const auto& row : spellings) {
        EXPECT_EQ(RuntimePathFor(row.folder, ".x") == name, row.same) << row.name;
    }
}

TEST(ToolkitRuntimePath, WithoutARuntimeFolderTheUsersNameInTheTemporaryFolder) {
    for (const char* runtime :
         {static_cast<const char*>(nullptr), "", "relative/run", "/no/such/folder"}) {
        const CRuntimeFolder set(runtime);
        const std::filesystem::path name = RuntimePathFor("/data/kalvex", ".lock");
        EXPECT_EQ(name.parent_path(), std::filesystem::temp_directory_path())
            << (runtime != nullptr ? runtime : "unset");
        EXPECT_EQ(0u, name.filename().string().find("kalvex-" + std::to_string(::getuid()) + "-"))
            << name;
    }
}

}  // namespace
