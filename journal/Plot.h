#pragma once

#include <array>
#include <span>
#include <vector>

#include "PlotLine.h"
#include "Series.h"

// A linearised plot of the series, one line for each combination of the settings held fixed.
class CPlot {
public:
    enum class Kind {
        // I (kg·m²) against R² (m²), one line per m, r and h: slope 4·m0, intercept I0.
        InertiaOverRadiusSquared,
        // ε (rad/s²) against M (N·m), one line per R: slope 1 / I.
        AngularAccelerationOverTorque,
        // h (m) against t² (s²), one line per m, r and R: slope a / 2.
        HeightOverTimeSquared,
    };
    // Every kind, in the order in which the journal's window shows them: a kind added above
    // must be added here, and the window then has a tab for it.
    static constexpr std::array kKinds{Kind::InertiaOverRadiusSquared,
                                       Kind::AngularAccelerationOverTorque,
                                       Kind::HeightOverTimeSquared};

    // Series without derived values have no point and join no line.
    static CPlot Build(Kind kind, std::span<const CSeries> series);

    Kind GetKind() const { return m_kind; }
    const std::vector<CPlotLine>& GetLines() const { return m_lines; }

private:
    explicit CPlot(Kind kind) : m_kind(kind) {}

    Kind m_kind;
    std::vector<CPlotLine> m_lines;  // in the order of their first series
};
