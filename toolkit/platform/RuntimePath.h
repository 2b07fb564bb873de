#pragma once

#include <filesystem>
#include <string_view>

// The path in the user's runtime folder that stands for a data folder, for what the program's
// starts on one data folder share there (the lock that outlives the folder, the socket by which a
// later start reaches the running one): $XDG_RUNTIME_DIR/kalvex-<digest><ending>, or, where the
// user has no runtime folder, /tmp/kalvex-<user id>-<digest><ending>. Two spellings of one folder
// (a link, a trailing separator) have one digest, and it stays the same from one build of the
// program to the next (FNV-1a of the canonical path; std::hash promises no such thing). Empty
// where there is no temporary folder either.
//
// Any thread.
std::filesystem::path RuntimePathFor(const std::filesystem::path& folder, std::string_view ending);
