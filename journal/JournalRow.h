#pragma once

#include <optional>
#include <string>

#include "Derived.h"
#include "GateTime.h"
#include "RowChoice.h"
#include "RowReason.h"
#include "RunReading.h"
#include "TimeSource.h"

// One recorded run: what the window showed at STOP, whether it counts, and its light gate. Its
// numbers are those the window's fields show (ShownValue.h).
struct CJournalRow {
    int run = 0;                   // 1, 2, ... in the order of recording
    double mass = 0.0;             // m, kg
    double pulleyRadius = 0.0;     // r, m
    double weightRadius = 0.0;     // R, m
    std::optional<double> height;  // h, m; only for an accepted entry above 0 within the ruler
    double time = 0.0;             // the stopwatch, s
    CGateTime gate;
    RowReason reason = RowReason::None;
    std::string note;   // the student's own remark
    CRowChoice choice;  // the student's say over `reason`

    // The row of `reading`, with no light gate yet.
    static CJournalRow From(int run, const CRunReading& reading, RowReason reason);

    friend bool operator==(const CJournalRow&, const CJournalRow&) = default;

    // Whether the run counts: the program found nothing against it, or only the light gate
    // not reached and the student took it in; and the student did not leave it out.
    bool IsValid() const {
        return choice.leftOut.empty() &&
               (reason == RowReason::None || (reason == RowReason::NotReached && choice.takenIn));
    }
    // The student may leave out a run that counts, and take back one left out or one that
    // only its light gate keeps out.
    bool MayLeaveOut() const { return IsValid(); }
    bool MayTakeBack() const {
        return !IsValid() && (!choice.leftOut.empty() || reason == RowReason::NotReached);
    }
    // The choice that taking the run back makes: a run left out goes back to the program's
    // judgement, one that only its light gate keeps out is taken in.
    CRowChoice TakenBack() const { return {{}, choice.leftOut.empty()}; }
    // Why the run does not count, as the table and the file say it: "left out: " and the
    // student's reason, or the program's (ReasonText); empty for a run that counts.
    std::string WhyNotCounted() const;
    // The time the analysis takes from `source`; nothing for a row that does not count, and for
    // the light gate unless it was reached.
    std::optional<double> AnalysisTime(TimeSource source) const;
    std::optional<CDerived> Derive(TimeSource source) const;
};
