#include "PrivateFolder.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

std::optional<std::string> MakePrivateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) {
        return std::nullopt;
    }
    // A parent that cannot be made would otherwise show as the folder's "No such file or
    // directory", which hides why.
    if (folder.has_parent_path()) {
        std::filesystem::create_directories(folder.parent_path(), error);
        if (error) {
            return error.message();
        }
    }
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return std::generic_category().message(errno);
    }
    return std::nullopt;
}
