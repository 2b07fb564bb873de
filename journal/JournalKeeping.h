#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// How the journal is kept, for the student to be told: where, what came back at the start, and
// what went wrong.
struct CJournalKeeping {
    std::filesystem::path file;  // the kept journal's file in the user's data folder
    // The file of the student's that the journal is on, and every change written to; empty: the
    // kept journal (`file`).
    std::filesystem::path document;
    // The file that the journal was on at the last end could not be read at this start: which,
    // and why; the kept journal came back instead, and the file was left as it is.
    std::filesystem::path lostDocument;
    std::optional<std::string> lostBecause;
    // The runs that the kept journal held when a new journal took its place, which were in no
    // file of the student's: where they were set aside, unchanged.
    std::filesystem::path earlierSetAside;
    // Why the journal is not kept this session (no data folder, another laboratory keeps it
    // there, no file can be made in its folder, its file was unreadable and could not be set
    // aside); its runs stay in memory.
    std::optional<std::string> unavailable;
    // The journal was read from its folder, which can only be read: shown, not kept.
    bool readOnly = false;
    std::size_t restoredRuns = 0;  // rows brought back at the start
    // When the rows brought back were kept: the file's last change.
    std::optional<std::chrono::system_clock::time_point> restoredFrom;
    // The file could not be read at the start: why, and where it was set aside, unchanged
    // (empty where it could not be, and was left as it is).
    std::optional<std::string> unreadable;
    std::filesystem::path setAside;
    // The last write failed (or, at the end, did not finish in time): why. The runs stay in
    // memory, and the next change tries again.
    std::optional<std::string> writeFailure;
};
