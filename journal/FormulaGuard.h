#pragma once

#include <string>
#include <string_view>

// Text cells that a spreadsheet would run as a formula are neutralised: one that starts with
// '=', '+', '-', '@', a tab or a CR gets a leading apostrophe, which spreadsheets take as "text
// follows" and hide. Reading takes it off again, so any text survives writing and reading: a
// text that starts with an apostrophe followed by one of those characters or by another
// apostrophe gets one more, and exactly such texts lose their first on reading.
//
// Pure functions: any thread.
class CFormulaGuard {
public:
    static std::string Guarded(std::string_view text);
    static std::string Unguarded(std::string_view cell);
};
