#pragma once

#include <string>
#include <string_view>

// Reads `text` with ParseDialogDouble and with the reference reader and says how they differ:
// in accepting it, in the bits of the value read, or in writing the value of a refused text.
// Empty when they agree.
std::string CompareWithReference(std::string_view text);
