// libFuzzer target: any bytes as a journal's file, read, and when taken written back and read
// again; and as a student's note. Whatever is taken must come back as it was.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "JournalRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string fault = CheckJournalRoundTrip(bytes);
    if (!fault.empty()) {
        std::fprintf(stderr, "The journal's file does not come back: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
