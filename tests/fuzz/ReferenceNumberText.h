#pragma once

#include <string_view>

// A second reader of dialog numbers, written from the grammar instead of from ParseDialogDouble,
// to check that reader against: a regular expression decides what is a number, and strtod in the
// C locale gives its value. Slow, and meant only for the fuzz target and its corpus test.
bool ReferenceParseDialogDouble(std::string_view text, double& value);
