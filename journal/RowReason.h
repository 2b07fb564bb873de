#pragma once

#include <array>
#include <string_view>

// Why a recorded run does not count for the analysis. When several apply, the first in this
// order is reported: what spoils the row's mass before what spoils its time origin, and among
// the latter, what happened during the run before how it started.
enum class RowReason {
    None,          // the run counts
    NoCargo,       // m = 0 at STOP: nothing to analyse
    CargoChanged,  // a cargo box was used during the run: m is not the mass that drove the fall
    Restarted,     // "New experiment" during the run: the time does not count from the start
    ContinuedRun,  // started without a reset after an earlier run moved the cargo
};

// Every reason, None first: a reason added above must be added here, and the journal's file then
// reads it.
inline constexpr std::array kRowReasons{RowReason::None, RowReason::NoCargo,
                                        RowReason::CargoChanged, RowReason::Restarted,
                                        RowReason::ContinuedRun};

// The text shown and exported for a reason; empty for RowReason::None.
std::string_view ReasonText(RowReason reason);
