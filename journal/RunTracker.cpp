/*
 * Reduces the laboratory's events to one verdict per run. Start clears the run's flags, events set
 * them while it lasts, and Stop judges them and carries the cargo's state over to the next Start.
 */
#include "RunTracker.h"

void CRunTracker::Start() {
    if (m_bRunning) {
        return;
    }
    m_bRunning = true;
    m_bStartedAtRest = m_bAtRest;
    m_bCargoChanged = false;
    m_bRestarted = false;
}

std::optional<RowReason> CRunTracker::Stop(double mass) {
    if (!m_bRunning) {
        return std::nullopt;
    }
    m_bRunning = false;
    const bool moved = mass > 0.0 || m_bCargoChanged;
    // A restart makes up for a moved start only if the run itself moved nothing: mass 0 and
    // untouched cargo.
    m_bAtRest = (m_bStartedAtRest || m_bRestarted) && !moved;
    return ReasonFor(mass);
}

void CRunTracker::NewExperiment() {
    if (m_bRunning) {
        m_bRestarted = true;
    } else {
        m_bAtRest = true;
    }
}

void CRunTracker::CargoToggled() {
    if (m_bRunning) {
        m_bCargoChanged = true;
    }
}

RowReason CRunTracker::ReasonFor(double mass) const {
    // Negated so that a NaN mass counts as no cargo too.
    if (!(mass > 0.0)) {
        return RowReason::NoCargo;
    }
    if (m_bCargoChanged) {
        return RowReason::CargoChanged;
    }
    if (m_bRestarted) {
        return RowReason::Restarted;
    }
    if (!m_bStartedAtRest) {
        return RowReason::ContinuedRun;
    }
    return RowReason::None;
}
