#include "Samples.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

double CSamples::Percentile(double percent) const {
    if (m_values.empty()) {
        return 0.0;
    }
    std::vector<double> sorted = m_values;
    std::sort(sorted.begin(), sorted.end());
    const auto rank =
        static_cast<std::size_t>(std::ceil(percent / 100.0 * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

double CSamples::Max() const {
    return m_values.empty() ? 0.0 : *std::max_element(m_values.begin(), m_values.end());
}

std::size_t CSamples::CountAbove(double limit) const {
    return static_cast<std::size_t>(
        std::count_if(m_values.begin(), m_values.end(), [limit](double v) { return v > limit; }));
}

std::string CSamples::Summary(const char* unit) const {
    char text[160];
    std::snprintf(text, sizeof text, "median %.3f %s, p99 %.3f %s, max %.3f %s (%zu samples)",
                  Median(), unit, Percentile(99.0), unit, Max(), unit, Count());
    return text;
}
