#pragma once

#include <string>

// The student's say over whether a run counts, beyond the program's own judgement (RowReason).
struct CRowChoice {
    // Why the student left the run out, as typed; empty: not left out.
    std::string leftOut;
    // A run whose light gate was not reached counts all the same. Never with `leftOut`: leaving
    // a run out undoes the taking in, and taking it back leaves it as the program judged it.
    bool takenIn = false;

    friend bool operator==(const CRowChoice&, const CRowChoice&) = default;
};
