// libFuzzer target from the writer's side: any bytes as what a student does in the laboratory,
// and the journal that comes of it written and read back. Whatever the journal holds must come
// back from its file as it was.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "JournalRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string fault = CheckBuiltJournalRoundTrip(bytes);
    if (!fault.empty()) {
        std::fprintf(stderr, "The journal does not come back from its file: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
