// libFuzzer target from the writer's side: any bytes as what a student does in the laboratory,
// and the journal that comes of it written and read back. Whatever the journal holds must come
// back from its file as it was.

#include <cstddef>
#include <cstdint>

#include "FuzzTarget.h"
#include "JournalRoundTrip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return CheckFuzzInput(data, size, &CheckBuiltJournalRoundTrip,
                          "The journal does not come back from its file");
}
