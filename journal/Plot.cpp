/*
 * Turns series into points and keeps each line's fit in step with them. Build puts all the series
 * first and fits each line once at the end, Place fits only the line it touched, and Refresh
 * recomputes the points where they stand. The places and the lines refer to series by index, so
 * the series must keep their order between calls.
 */
#include "Plot.h"

namespace {
using Kind = CPlot::Kind;

// A series without the uncertainties of its derived values (one overflowed) has an exact point,
// which leaves its line to the ordinary fit.
CPlotPoint PointOf(Kind kind, const CSeries& s) {
    // Reads s.derived unchecked below: Put tests it first, and Refresh counts on placed series
    // still having it.
    const CDerivedUncertainty u = s.uncertainty.value_or(CDerivedUncertainty{});
    switch (kind) {
        case Kind::InertiaOverRadiusSquared:
            return {s.weightRadius * s.weightRadius, s.derived->inertia, 0.0, u.inertia};
        case Kind::AngularAccelerationOverTorque:
            return {s.derived->torque, s.derived->angularAcceleration, u.torque,
                    u.angularAcceleration, -1.0};
        case Kind::HeightOverTimeSquared:
            // For t = 2 s and u(t) = 0.01 s, x is 4 s² and its uncertainty 2 · 2 · 0.01 = 0.04 s².
            return {s.meanTime * s.meanTime, s.height,
                    s.uncertainty ? 2.0 * s.meanTime * s.timeUncertainty : 0.0, u.height};
    }
    return {};
}
}  // namespace

CPlot CPlot::Build(Kind kind, std::span<const CSeries> series) {
    CPlot plot(kind);
    for (std::size_t i = 0; i < series.size(); ++i) {
        plot.Put(i, series[i]);
    }
    for (CPlotLine& line : plot.m_lines) {
        line.fit = CLineFit::Of(line.points);
    }
    return plot;
}

void CPlot::Place(std::size_t index, const CSeries& series) {
    if (const std::optional<std::size_t> line = Put(index, series)) {
        m_lines[*line].fit = CLineFit::Of(m_lines[*line].points);
    }
}

void CPlot::Refresh(std::span<const CSeries> series) {
    for (CPlotLine& line : m_lines) {
        for (std::size_t i = 0; i < line.points.size(); ++i) {
            line.points[i] = PointOf(m_kind, series[line.series[i]]);
        }
        line.fit = CLineFit::Of(line.points);
    }
}

std::optional<std::size_t> CPlot::Put(std::size_t index, const CSeries& series) {
    if (!series.derived) {
        return std::nullopt;
    }
    if (index >= m_places.size()) {
        m_places.resize(index + 1);
    }
    // A series already placed stays on its line without a new look-up, so the settings in its key
    // must not change.
    if (const std::optional<CPlace>& place = m_places[index]) {
        m_lines[place->line].points[place->point] = PointOf(m_kind, series);
        return place->line;
    }
    // The size is the index the new line gets, so the line must be appended before anything else
    // is.
    const auto [found, added] = m_lineOf.try_emplace(LineKeyOf(series), m_lines.size());
    if (added) {
        m_lines.emplace_back();
    }
    CPlotLine& line = m_lines[found->second];
    // Taken before the push_back calls, the size is the new point's index.
    m_places[index] = CPlace{found->second, line.points.size()};
    line.series.push_back(index);
    line.points.push_back(PointOf(m_kind, series));
    return found->second;
}

CPlot::CLineKey CPlot::LineKeyOf(const CSeries& s) const {
    switch (m_kind) {
        case Kind::InertiaOverRadiusSquared:
            return {{s.mass, s.pulleyRadius, s.height}};
        case Kind::AngularAccelerationOverTorque:
            return {{s.weightRadius, 0.0, 0.0}};
        case Kind::HeightOverTimeSquared:
            return {{s.mass, s.pulleyRadius, s.weightRadius}};
    }
    return {};
}
