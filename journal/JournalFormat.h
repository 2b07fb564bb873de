#pragma once

#include <array>
#include <string_view>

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

    // The largest run number a file may hold, so that the next run's number still fits an int.
    static constexpr int kMaxRun = 2147483646;
    // A file larger than this is refused before it is read: a journal of 50 000 runs with
    // notes takes some 15 MB.
    static constexpr long long kMaxFileBytes = 16ll * 1024 * 1024;
};
