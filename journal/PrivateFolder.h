#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Makes `folder` where it is missing, as the XDG base directories ask of a data folder: only its
// owner may enter it (its parents are made with the usual permissions). Nothing when the folder
// is there or was made, otherwise why not, in the system's words.
std::optional<std::string> MakePrivateFolder(const std::filesystem::path& folder);
