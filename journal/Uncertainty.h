#pragma once

#include <cstddef>
#include <optional>

#include "DerivedUncertainty.h"
#include "JournalRow.h"
#include "StopwatchDelay.h"
#include "TimeSource.h"

// The standard uncertainty of a run's time, in two parts that a series of repeats treats
// differently (Series.h): what differs from one repeat to the next, which the mean of n repeats
// has divided by √n, and what every repeat of a set-up has alike, which no repeat reduces.
struct CTimeUncertainty {
    double random = 0.0;  // s
    double fixed = 0.0;   // s

    // Of one run: both parts combined, √(random² + fixed²), s.
    double OfRun() const;

    friend bool operator==(const CTimeUncertainty&, const CTimeUncertainty&) = default;
};

// The journal's standard uncertainties of what a run measures; the handbook gives the reasons
// for each number. The laboratory's settings (m, r, R) and its constants are exact: the model
// computes with them as they stand.
class CUncertainty {
public:
    // u(h), m: the marker is set by whole centimetres on the ruler, and where the falling cargo
    // meets it on the screen is uncertain by as much (the cargo's picture is 8 pixels, over a
    // centimetre, tall, and its fall is drawn 0.6 % ahead of the ruler's scale).
    static constexpr double kHeight = 0.005;
    // u(t) of a stopwatch time, s, until the journal has kReactionRuns runs with both times:
    // the spread of a timekeeper's stop on an anticipated visual event (about 0.07 s in a study
    // of thousands of stopwatch times); the start needs no reaction, as START starts the fall.
    static constexpr double kDefaultReaction = 0.07;
    static constexpr std::size_t kReactionRuns = 3;

    // The model's step, s: the light gate and the time field count whole steps.
    static double Step();
    // The standard uncertainty of a time read in whole steps, rectangular over one: step / √12,
    // s.
    static double StepReading();
    // The light gate's bias, s: it reads the first step at or past the marker, so it is late by 0
    // to one step, half a step on average. Stated, not subtracted, so that every value of a row
    // follows from the time the row shows.
    static double GateBias();

    // The uncertainty of a time from `source`. The stopwatch's is the spread of its delay against
    // the light gate once `delay` has kReactionRuns runs (never below StepReading: the time field
    // counts whole steps), kDefaultReaction before; it differs from run to run. The light gate's
    // is StepReading, alike in every repeat: the same set-up falls through the same steps.
    static CTimeUncertainty Time(TimeSource source, const CStopwatchDelay& delay);

    // The uncertainties of `row`'s derived values from `source`'s time, whose uncertainty is
    // `time`, and kHeight; nothing where the row has no derived values.
    static std::optional<CDerivedUncertainty> OfRun(const CJournalRow& row, TimeSource source,
                                                    const CTimeUncertainty& time);
};
