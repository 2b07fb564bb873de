#pragma once

// The check of the kept journal after each action: its file reads back with the program's own
// reader, and it holds a row for every STOP that ended a run, the rows before them unchanged.
// Actions in the journal's window may delete, clear or replace rows, and whatever they leave
// becomes what is expected next. Between starts of the program the file must stay as it was,
// and the next start brings every run back: the first STOP after it must find them in place.
//
// One thread.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "JournalRow.h"

class CJournalCheck {
public:
    explicit CJournalCheck(std::filesystem::path file) : m_file(std::move(file)) {}

    // After an action: `endedRuns` runs that STOP ended since the last check; `journalChanged`:
    // the action was in the journal's window or one of its questions, so its rows may change.
    // Waits up to `bound` for the file to hold what is expected; returns what is wrong if it
    // never does.
    std::optional<std::string> Check(std::size_t endedRuns, bool journalChanged,
                                     std::chrono::milliseconds bound);
    // Runs that reached the file so far, over all starts.
    std::size_t RecordedRuns() const { return m_nRecorded; }
    std::size_t Rows() const { return m_expected.size(); }

private:
    struct Reading {
        std::vector<CJournalRow> rows;
        std::optional<std::string> error;
    };
    Reading Read() const;
    bool Holds(const Reading& reading, std::size_t endedRuns) const;

    std::filesystem::path m_file;
    std::vector<CJournalRow> m_expected;  // the rows at the last check
    std::size_t m_nRecorded = 0;
};
