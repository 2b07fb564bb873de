#pragma once

#include <optional>

#include "RowReason.h"

// Follows the laboratory's events to tell whether a run started at rest at the 0 cm mark and
// was left alone until STOP.
//
// The journal learns the mass only at STOP, so it judges conservatively: a run moved the cargo
// unless its mass was 0 at STOP and no cargo box was used during it. That holds even for a run
// whose stopwatch shows 0, because the worker may still finish one step after STOP read the
// time, which gives the cargo speed though not yet path.
class CRunTracker {
public:
    // Ignored while a run is in progress.
    void Start();
    // Ends the run in progress and returns why its row does not count (RowReason::None if it
    // does); returns nothing if no run was in progress. `mass` is m at STOP, kg.
    std::optional<RowReason> Stop(double mass);
    void NewExperiment();
    void CargoToggled();

private:
    RowReason ReasonFor(double mass) const;

    bool m_bRunning = false;
    // The cargo is at rest at the 0 cm mark: program start or "New experiment", and no run
    // since then that could have moved it.
    bool m_bAtRest = true;
    bool m_bStartedAtRest = false;  // of the run in progress
    bool m_bCargoChanged = false;   // a cargo box used during the run in progress
    bool m_bRestarted = false;      // "New experiment" during the run in progress
};
