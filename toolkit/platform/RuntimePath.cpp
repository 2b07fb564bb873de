#include "RuntimePath.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace {

std::string FolderDigest(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, error);
    if (error) {
        canonical = folder.lexically_normal();
    }
    if (!canonical.has_filename()) {
        canonical = canonical.parent_path();
    }
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char byte : canonical.string()) {
        hash = (hash ^ byte) * 1099511628211ull;
    }
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(hash));
    return digest;
}

}  // namespace

std::filesystem::path RuntimePathFor(const std::filesystem::path& folder, std::string_view ending) {
    const std::string name = FolderDigest(folder) + std::string(ending);
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    if (runtime != nullptr && std::filesystem::path(runtime).is_absolute() &&
        std::filesystem::is_directory(runtime, error)) {
        return std::filesystem::path(runtime) / ("kalvex-" + name);
    }
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (error) {
        return {};
    }
    return temporary / ("kalvex-" + std::to_string(::getuid()) + "-" + name);
}
