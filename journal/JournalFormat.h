#pragma once

#include <array>
#include <string_view>

#include "NoteText.h"

// The journal's file: one CSV (RFC 4180) for keeping, reopening and spreadsheets. Its first line
// names the format and its version, its second the columns, then one line per row. Writer and
// reader take every name and number of the format from here.
struct CJournalFormat {
    static constexpr std::string_view kName = "kalvex lab journal";
    static constexpr int kVersion = 1;
    // The first line's second field: "version 1".
    static constexpr std::string_view kVersionPrefix = "version ";

    // The columns, in the file's order.
    enum Column {
        kRun,
        kMass,
        kPulleyRadius,
        kWeightRadius,
        kHeight,
        kTime,
        kGateTime,
        kValid,
        kReason,
        kAcceleration,
        kAngularAcceleration,
        kTorque,
        kInertia,
        kInertiaTheory,
        kDifference,
        kNote,
        kColumnCount,
    };
    // The derived values, from kAcceleration to kDifference: written for spreadsheets, recomputed
    // on reading.
    static constexpr int kFirstDerived = kAcceleration;
    static constexpr int kLastDerived = kDifference;

    // The second line: each column's quantity with its SI unit.
    static constexpr std::array<std::string_view, kColumnCount> kHeadings = {
        "run",
        "m (kg)",
        "r (m)",
        "R (m)",
        "h (m)",
        "t (s)",
        "light gate t (s)",
        "valid",
        "reason",
        "a (m/s^2)",
        "epsilon (rad/s^2)",
        "M (N*m)",
        "I (kg*m^2)",
        "I theory (kg*m^2)",
        "difference (%)",
        "note",
    };

    static constexpr std::string_view kValidYes = "yes";
    static constexpr std::string_view kValidNo = "no";
    static constexpr std::string_view kGateNotReached = "not reached";

    // The largest run number a file may hold and the journal gives, so that the number after it
    // still fits an int; at it the journal numbers no more runs.
    static constexpr int kMaxRun = 2147483646;
    // The most runs one journal holds, and a file: far more than a course records by hand (a run
    // every ten seconds for a whole day is some 3000), and few enough that the write of the
    // whole file after each change stays short (some 1.5 MB without notes). At it the journal
    // records no more runs.
    static constexpr int kMaxRuns = 10000;

    // The most bytes a line of the table can take: a number's shortest text takes at most 24
    // characters ("-2.2250738585072014e-308"), a reason 28; a note of CNoteText::kMaxCharacters
    // characters up to 4 bytes each (a quote doubled takes 2), with a formula guard and in
    // quotes. Each other field has room for twice its text, so that a spreadsheet that saves the
    // file back with every field in quotes stays within the bound too.
    static constexpr long long kMaxFieldBytes = 64;
    static constexpr long long kMaxNoteFieldBytes =
        4 * static_cast<long long>(CNoteText::kMaxCharacters) + 3;
    static constexpr long long kMaxLineBytes =
        (kColumnCount - 1) * (kMaxFieldBytes + 1) + kMaxNoteFieldBytes + 2;
    // A file larger than this is refused before it is read. Above what the journal can write at
    // its bounds (the format's line, the headings and kMaxRuns lines, with a byte-order mark): no
    // kept journal is ever refused for its size, and a hostile file costs at most some 50 MB.
    static constexpr long long kMaxFileBytes = 3 + (kMaxRuns + 2) * kMaxLineBytes;
};
