#pragma once

// The student's answer when the program closes with rows that were never exported.
enum class CloseAnswer {
    Export,   // save the journal first, then close
    Discard,  // close and lose the rows
    Cancel,   // keep the program open
};
