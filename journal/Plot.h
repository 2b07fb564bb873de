#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "ExactKey.h"
#include "PlotLine.h"
#include "Series.h"

// A linearised plot of the series, one line for each combination of the settings held fixed.
// The lines are found through a hash map from those settings, so that a series placed costs a
// look-up and the fit of its own line, whatever else the plot holds. Each point carries the
// standard uncertainties of its coordinates from its series' (Series.h), and each line is their
// weighted fit (LineFit.h).
class CPlot {
public:
    enum class Kind {
        // I (kg·m²) against R² (m²), one line per m, r and h: slope 4·m0, intercept I0. R² is
        // exact.
        InertiaOverRadiusSquared,
        // ε (rad/s²) against M (N·m), one line per R: slope 1 / I. Both from the same a, their
        // errors fully anticorrelated.
        AngularAccelerationOverTorque,
        // h (m) against t² (s²), one line per m, r and R: slope a / 2. u(t²) = 2 · t · u(t).
        HeightOverTimeSquared,
    };
    // Every kind, in the order in which the journal's window shows them: a kind added above
    // must be added here, and the window then has a tab for it.
    static constexpr std::array kKinds{Kind::InertiaOverRadiusSquared,
                                       Kind::AngularAccelerationOverTorque,
                                       Kind::HeightOverTimeSquared};

    // A plot of no series.
    explicit CPlot(Kind kind) : m_kind(kind) {}

    // Series without derived values have no point and join no line.
    static CPlot Build(Kind kind, std::span<const CSeries> series);

    // `series`, the one at `index` of the series the plot is of, is new (`index` is the number
    // placed so far) or its times changed: its point goes onto its line, or moves there, and
    // that line is fitted again. A series keeps its derived values once it has them (its mean
    // is of positive times).
    void Place(std::size_t index, const CSeries& series);

    // Every series' uncertainties changed (the runs' time uncertainty did): every point takes its
    // series' anew and every line is fitted again, without a new look-up or allocation.
    void Refresh(std::span<const CSeries> series);

    Kind GetKind() const { return m_kind; }
    const std::vector<CPlotLine>& GetLines() const { return m_lines; }

private:
    // Where a series' point is: m_lines[line].points[point].
    struct CPlace {
        std::size_t line = 0;
        std::size_t point = 0;
    };
    using CLineKey = CExactKey<3>;

    // Places the point without fitting its line; returns the line, or nothing for a series
    // without derived values.
    std::optional<std::size_t> Put(std::size_t index, const CSeries& series);
    CLineKey LineKeyOf(const CSeries& series) const;

    Kind m_kind;
    std::vector<CPlotLine> m_lines;               // in the order of their first series
    std::vector<std::optional<CPlace>> m_places;  // of the series by their index
    std::unordered_map<CLineKey, std::size_t, CExactKeyHash<3>> m_lineOf;
};
