#include "Analysis.h"

#include <algorithm>
#include <utility>

namespace {
std::size_t IndexOf(CPlot::Kind kind) {
    return static_cast<std::size_t>(std::find(CPlot::kKinds.begin(), CPlot::kKinds.end(), kind) -
                                    CPlot::kKinds.begin());
}

template <std::size_t... I>
std::array<CPlot, sizeof...(I)> EmptyPlots(std::index_sequence<I...>) {
    return {CPlot(CPlot::kKinds[I])...};
}
}  // namespace

CAnalysis::CAnalysis(TimeSource source)
    : m_index(source, CUncertainty::Time(source, m_delay)),
      m_plots(EmptyPlots(std::make_index_sequence<CPlot::kKinds.size()>())) {}

void CAnalysis::Add(const CJournalRow& row) {
    m_delay.Add(row);
    const bool changed = m_index.SetTimeUncertainty(GetTimeUncertainty());
    const std::optional<std::size_t> index = m_index.Add(row);
    for (CPlot& plot : m_plots) {
        if (changed) {
            plot.Refresh(m_index.GetSeries());
        }
        if (index) {
            plot.Place(*index, m_index.GetSeries()[*index]);
        }
    }
}

void CAnalysis::Rebuild(std::span<const CJournalRow> rows) {
    m_delay = CStopwatchDelay::Of(rows);
    m_index.SetTimeUncertainty(GetTimeUncertainty());
    m_index.Rebuild(rows);
    for (CPlot& plot : m_plots) {
        plot = CPlot::Build(plot.GetKind(), m_index.GetSeries());
    }
}

CTimeUncertainty CAnalysis::GetTimeUncertainty() const {
    return CUncertainty::Time(m_index.GetSource(), m_delay);
}

const CPlot& CAnalysis::GetPlot(CPlot::Kind kind) const {
    return m_plots[IndexOf(kind)];
}
