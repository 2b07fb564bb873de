#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// `bytes` in double quotes as a failure message shows them: printable ASCII as it is, every other
// byte, the backslash and the quote as \xNN; at most `most` bytes, "..." before the closing quote
// when there were more.
std::string ShownBytes(std::string_view bytes, std::size_t most = std::string_view::npos);
