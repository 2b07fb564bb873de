// libFuzzer target: any bytes as a journal's file, read, and when taken written back and read
// again; and as a student's note. Whatever is taken must come back as it was.

#include <cstddef>
#include <cstdint>

#include "FuzzTarget.h"
#include "JournalRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return CheckFuzzInput(data, size, &CheckJournalRoundTrip,
                          "The journal's file does not come back");
}
