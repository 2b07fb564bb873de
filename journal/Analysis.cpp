/*
 * Takes in rows cheaply and defers the plots' work to the reads. Add and Rebuild update the delay
 * and the series index and leave notes in each pending plot; GetSeries and GetPlot first bring the
 * time uncertainty up to date, then GetPlot works off the notes of the one plot asked for.
 */
#include "Analysis.h"

#include <algorithm>
#include <utility>

namespace {
// A kind missing from kKinds would give kKinds.size(), one past the last plot, so each kind in use
// must be listed there.
std::size_t IndexOf(CPlot::Kind kind) {
    return static_cast<std::size_t>(std::find(CPlot::kKinds.begin(), CPlot::kKinds.end(), kind) -
                                    CPlot::kKinds.begin());
}
}  // namespace

CAnalysis::CAnalysis(TimeSource source)
    : m_index(source, CUncertainty::Time(source, m_delay)),
      m_plots([]<std::size_t... I>(std::index_sequence<I...>) {
          // CPendingPlot has no default constructor, so the array is expanded from kKinds in
          // place, which also keeps the order that IndexOf relies on.
          return std::array<CPendingPlot, sizeof...(I)>{CPendingPlot(CPlot::kKinds[I])...};
      }(std::make_index_sequence<CPlot::kKinds.size()>())) {}

void CAnalysis::Add(const CJournalRow& row) {
    m_delay.Add(row);
    if (const std::optional<std::size_t> index = m_index.Add(row)) {
        for (CPendingPlot& pending : m_plots) {
            pending.placed.push_back(*index);
        }
    }
}

void CAnalysis::Rebuild(std::span<const CJournalRow> rows) {
    m_delay = CStopwatchDelay::Of(rows);
    // Set before the index is rebuilt, so that the series are made with the new rows' uncertainty.
    // The result can be dropped because every plot is marked for rebuilding below.
    m_index.SetTimeUncertainty(GetTimeUncertainty());
    m_index.Rebuild(rows);
    for (CPendingPlot& pending : m_plots) {
        pending.placed.clear();
        pending.rebuild = true;
    }
}

const std::vector<CSeries>& CAnalysis::GetSeries() const {
    UpdateSeries();
    return m_index.GetSeries();
}

const CPlot& CAnalysis::GetPlot(CPlot::Kind kind) const {
    CPendingPlot& pending = m_plots[IndexOf(kind)];
    UpdatePlot(pending);
    return pending.plot;
}

CTimeUncertainty CAnalysis::GetTimeUncertainty() const {
    return CUncertainty::Time(m_index.GetSource(), m_delay);
}

void CAnalysis::UpdateSeries() const {
    // A change is reported to this call alone, so it is noted in all plots, including those not
    // read until later.
    if (m_index.SetTimeUncertainty(GetTimeUncertainty())) {
        for (CPendingPlot& pending : m_plots) {
            pending.refresh = true;
        }
    }
}

void CAnalysis::UpdatePlot(CPendingPlot& pending) const {
    // Must come before the flags are tested, since it may set pending.refresh.
    UpdateSeries();
    const std::vector<CSeries>& series = m_index.GetSeries();
    if (pending.rebuild) {
        pending.plot = CPlot::Build(pending.plot.GetKind(), series);
    } else {
        // Two rows added to series 3 between reads leave 3 here twice; both times the series is
        // placed as it stands now.
        for (const std::size_t index : pending.placed) {
            pending.plot.Place(index, series[index]);
        }
        if (pending.refresh) {
            pending.plot.Refresh(series);
        }
    }
    pending.placed.clear();
    pending.refresh = false;
    pending.rebuild = false;
}
