#pragma once

// What each libFuzzer target does with an input: `check` its bytes, and on a fault say `what`
// failed and the fault, and abort, so that libFuzzer keeps the input that found it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

inline int CheckFuzzInput(const std::uint8_t* data, std::size_t size,
                          std::string (*check)(std::string_view), const char* what) {
    const std::string fault = check(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!fault.empty()) {
        std::fprintf(stderr, "%s: %s\n", what, fault.c_str());
        std::abort();
    }
    return 0;
}
