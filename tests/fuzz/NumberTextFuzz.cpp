// libFuzzer target: any bytes as a dialog field's text, read by ParseDialogDouble and by the
// reference reader, which must agree on accepting it and on every bit of the value.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "NumberTextComparison.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string difference = CompareWithReference(text);
    if (!difference.empty()) {
        std::fprintf(stderr, "ParseDialogDouble disagrees with the reference: %s\n",
                     difference.c_str());
        std::abort();
    }
    return 0;
}
