// libFuzzer target: any bytes as a dialog field's text, read by ParseDialogDouble and by the
// reference reader, which must agree on accepting it and on every bit of the value.

#include <cstddef>
#include <cstdint>

#include "FuzzTarget.h"
#include "NumberTextComparison.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return CheckFuzzInput(data, size, &CompareWithReference,
                          "ParseDialogDouble disagrees with the reference");
}
