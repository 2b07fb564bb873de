#pragma once

#include <array>
#include <string_view>

// Why a recorded run does not count for the analysis, as the program judges it at STOP. When
// several apply, the first in this order is reported: what spoils the row's mass before what
// spoils its time origin, and among the latter, what happened during the run before how it
// started; the light gate is asked last, as only a run that counts otherwise has one.
enum class RowReason {
    None,          // the run counts
    NoCargo,       // m = 0 at STOP: nothing to analyse
    CargoChanged,  // a cargo box was used during the run: m is not the mass that drove the fall
    Restarted,     // "New experiment" during the run: the time does not count from the start
    ContinuedRun,  // started without a reset after an earlier run moved the cargo
    // STOP came before the cargo reached the height marker: the time is not the fall's over h.
    // The student may take such a run in all the same (CJournalRow::takenIn).
    NotReached,
};

// Every reason, None first: a reason added above must be added here, and the journal's file then
// reads it.
inline constexpr std::array kRowReasons{RowReason::None,         RowReason::NoCargo,
                                        RowReason::CargoChanged, RowReason::Restarted,
                                        RowReason::ContinuedRun, RowReason::NotReached};

// The reason's token, in English, as the journal's file holds it in every language; the window
// shows its translation in the context "RowReason". Empty for RowReason::None.
std::string_view ReasonText(RowReason reason);
