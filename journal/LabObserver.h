#pragma once

#include "RunReading.h"

// What the laboratory window tells whoever keeps account of its runs. The dialog's handlers
// call these on the user-interface thread after their own work, only for actions that took
// effect (a START that the dialog ignores during a run is not reported). The pulley, R and h
// need no notification of their own: they cannot change during a run, or do not change the
// motion, and STOP's reading carries them.
//
// Contract for implementations: return promptly, never block, never take the drawing lock (a
// caller may hold it), never call back into the window.
class ILabObserver {
public:
    virtual ~ILabObserver() = default;

    virtual void OnStart() = 0;
    virtual void OnStop(const CRunReading& reading) = 0;
    // "New experiment": the cargo back at the 0 cm mark, at rest.
    virtual void OnNewExperiment() = 0;
    // One cargo check box clicked, whether or not a run is in progress.
    virtual void OnCargoToggled() = 0;
};
