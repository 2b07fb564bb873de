#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "NoteText.h"
#include "Student.h"

// The journal's file: one CSV (RFC 4180) for keeping, reopening and spreadsheets. Its first line
// names the format and its version, the next two the student's name and class (from version 3),
// the next the columns, then one line per row. Writer and reader take every name and number of
// the format from here.
struct CJournalFormat {
    static constexpr std::string_view kName = "kalvex lab journal";
    // Version 3 added the lines of the student's name and class. They are a version of their own,
    // not an option of version 2, so that each version has one layout that its reader expects line
    // by line (a line after the format's is the student's or the headings, never a guess from its
    // text), and so that a program that reads up to version 2 refuses such a file as a later
    // version, which it is, rather than as a broken one, or, worse, opens it without them.
    static constexpr int kVersion = 3;
    // The oldest version still read. Version 1 had no uncertainties, which its reader computes
    // anew, and knew neither runs left out by the student nor the light gate's "not reached" as a
    // reason: its runs whose light gate was not reached are read as not counting, as the journal
    // now records them.
    static constexpr int kOldestVersion = 1;
    // The first line's second field: "version 3".
    static constexpr std::string_view kVersionPrefix = "version ";
    // The first fields of the lines of the student's name and of the class, which follow in the
    // second; both lines are there in every file of version 3, empty or not, as a form's
    // labelled blanks are, so that a spreadsheet shows them above the table.
    static constexpr std::string_view kStudentKey = "student";
    static constexpr std::string_view kClassKey = "class";
    static constexpr std::size_t kStudentLines = 2;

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
        kTimeUncertainty,
        kHeightUncertainty,
        kAccelerationUncertainty,
        kAngularAccelerationUncertainty,
        kTorqueUncertainty,
        kInertiaUncertainty,
        kNote,
        kColumnCount,
    };
    // The derived values, from kAcceleration to kDifference: written for spreadsheets, recomputed
    // on reading.
    static constexpr int kFirstDerived = kAcceleration;
    static constexpr int kLastDerived = kDifference;
    // The standard uncertainties, from u(t) to u(I): new in version 2, written for spreadsheets
    // and recomputed on reading, as the derived values are (JournalLayout.h has each version's
    // columns).
    static constexpr int kFirstUncertainty = kTimeUncertainty;
    static constexpr int kLastUncertainty = kInertiaUncertainty;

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
        "u(t) (s)",
        "u(h) (m)",
        "u(a) (m/s^2)",
        "u(epsilon) (rad/s^2)",
        "u(M) (N*m)",
        "u(I) (kg*m^2)",
        "note",
    };

    static constexpr std::string_view kValidYes = "yes";
    static constexpr std::string_view kValidNo = "no";
    static constexpr std::string_view kGateNotReached = "not reached";
    // A reason that the student gave begins so in the reason column.
    static constexpr std::string_view kLeftOutPrefix = "left out: ";

    // The largest run number a file may hold and the journal gives, so that the number after it
    // still fits an int; at it the journal numbers no more runs.
    static constexpr int kMaxRun = 2147483646;
    // The most runs one journal holds, and a file: twice what a school's whole year records (a
    // hundred thousand runs), and still a file of some 30 MB without notes, written away from the
    // window (JournalWriter.h). At it the journal records no more runs.
    static constexpr int kMaxRuns = 200000;

    // The most bytes a line of the table can take besides the student's own characters (its note
    // and the reason it was left out for): a number's shortest text takes at most 24 characters
    // ("-2.2250738585072014e-308"), a reason 28 (or kLeftOutPrefix), a heading 20; each field has
    // room for that in quotes, so that a spreadsheet that saves the file back with every field in
    // quotes stays within the bound too. The note adds its quotes and a formula guard.
    static constexpr long long kMaxFieldBytes = 32;
    static constexpr long long kMaxLineBytes = (kColumnCount - 1) * (kMaxFieldBytes + 1) + 3 + 2;
    // A file larger than this is refused before it is read. Above what the journal can write at
    // its bounds (the format's line, the student's two, the headings and kMaxRuns lines, with a
    // byte-order mark, and all the student's characters at 4 bytes each, or 2 for a quote, which
    // the file doubles: the notes and the reasons for leaving runs out share
    // CNoteText::kMaxCharactersInAll, and the name and class have CStudent::kMaxCharacters
    // each): no kept journal is ever refused for its size, and a hostile file costs at most some
    // 140 MB.
    static constexpr long long kMaxFileBytes =
        3 + (kMaxRuns + 2 + static_cast<long long>(kStudentLines)) * kMaxLineBytes +
        4 * static_cast<long long>(CNoteText::kMaxCharactersInAll +
                                   kStudentLines * CStudent::kMaxCharacters);
};
