#include "NumberTextComparison.h"

#include <bit>
#include <cstdint>
#include <cstdio>

#include "NumberText.h"
#include "ReferenceNumberText.h"
#include "ShownBytes.h"

namespace {

// A NaN with a payload no reader produces, to see whether a refusal wrote the value.
constexpr std::uint64_t kUntouched = 0x7FF8'0000'DEAD'BEEFull;

std::string Bits(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g (0x%016llx)", value,
                  static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
    return text;
}

}  // namespace

std::string CompareWithReference(std::string_view text) {
    double read = std::bit_cast<double>(kUntouched);
    double expected = std::bit_cast<double>(kUntouched);
    const bool accepted = ParseDialogDouble(text, read);
    const bool expectedAccepted = ReferenceParseDialogDouble(text, expected);
    const std::string shown = ShownBytes(text) + ": ";
    if (accepted != expectedAccepted) {
        return shown + (accepted ? "accepted as " + Bits(read) + ", the reference refuses it"
                                 : "refused, the reference reads " + Bits(expected));
    }
    if (std::bit_cast<std::uint64_t>(read) != std::bit_cast<std::uint64_t>(expected)) {
        return shown + (accepted
                            ? "read as " + Bits(read) + ", the reference reads " + Bits(expected)
                            : "refused but the value was written: " + Bits(read));
    }
    return {};
}
