#include "Series.h"

#include <cmath>

namespace {
bool SameSetUp(const CSeries& series, const CJournalRow& row) {
    return series.mass == row.mass && series.pulleyRadius == row.pulleyRadius &&
           series.weightRadius == row.weightRadius && series.height == *row.height;
}

void Summarise(CSeries& series, const std::vector<double>& times) {
    const double n = static_cast<double>(times.size());
    double sum = 0.0;
    for (const double t : times) {
        sum += t;
    }
    series.meanTime = sum / n;
    if (times.size() > 1) {
        double squares = 0.0;
        for (const double t : times) {
            squares += (t - series.meanTime) * (t - series.meanTime);
        }
        series.timeDeviation = std::sqrt(squares / (n - 1.0));
    }
    series.derived = CDerived::From(series.mass, series.pulleyRadius, series.weightRadius,
                                    series.height, series.meanTime);
}
}  // namespace

std::vector<CSeries> CSeries::Group(std::span<const CJournalRow> rows, TimeSource source) {
    std::vector<CSeries> groups;
    std::vector<std::vector<double>> times;
    for (const CJournalRow& row : rows) {
        if (!row.Derive(source)) {
            continue;
        }
        std::size_t i = 0;
        while (i < groups.size() && !SameSetUp(groups[i], row)) {
            ++i;
        }
        if (i == groups.size()) {
            CSeries& added = groups.emplace_back();
            added.mass = row.mass;
            added.pulleyRadius = row.pulleyRadius;
            added.weightRadius = row.weightRadius;
            added.height = *row.height;
            times.emplace_back();
        }
        groups[i].runs.push_back(row.run);
        times[i].push_back(*row.AnalysisTime(source));
    }
    for (std::size_t i = 0; i < groups.size(); ++i) {
        Summarise(groups[i], times[i]);
    }
    return groups;
}
