#include "Plot.h"

namespace {
using Kind = CPlot::Kind;

CPlotPoint PointOf(Kind kind, const CSeries& s) {
    switch (kind) {
        case Kind::InertiaOverRadiusSquared:
            return {s.weightRadius * s.weightRadius, s.derived->inertia};
        case Kind::AngularAccelerationOverTorque:
            return {s.derived->torque, s.derived->angularAcceleration};
        case Kind::HeightOverTimeSquared:
            return {s.meanTime * s.meanTime, s.height};
    }
    return {};
}

bool SameLine(Kind kind, const CSeries& a, const CSeries& b) {
    switch (kind) {
        case Kind::InertiaOverRadiusSquared:
            return a.mass == b.mass && a.pulleyRadius == b.pulleyRadius && a.height == b.height;
        case Kind::AngularAccelerationOverTorque:
            return a.weightRadius == b.weightRadius;
        case Kind::HeightOverTimeSquared:
            return a.mass == b.mass && a.pulleyRadius == b.pulleyRadius &&
                   a.weightRadius == b.weightRadius;
    }
    return false;
}
}  // namespace

CPlot CPlot::Build(Kind kind, std::span<const CSeries> series) {
    CPlot plot(kind);
    for (std::size_t i = 0; i < series.size(); ++i) {
        if (!series[i].derived) {
            continue;
        }
        std::size_t k = 0;
        while (k < plot.m_lines.size() &&
               !SameLine(kind, series[plot.m_lines[k].series.front()], series[i])) {
            ++k;
        }
        if (k == plot.m_lines.size()) {
            plot.m_lines.emplace_back();
        }
        plot.m_lines[k].series.push_back(i);
        plot.m_lines[k].points.push_back(PointOf(kind, series[i]));
    }
    for (CPlotLine& line : plot.m_lines) {
        line.fit = CLineFit::Of(line.points);
    }
    return plot;
}
