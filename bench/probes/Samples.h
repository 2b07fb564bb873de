#pragma once

// A series of measured values and the figures the probes print from it: count, median, a
// percentile, the largest. Values keep their unit (the probes use ms); one thread at a time.

#include <cstddef>
#include <string>
#include <vector>

class CSamples {
public:
    void Reserve(std::size_t count) { m_values.reserve(count); }
    void Add(double value) { m_values.push_back(value); }
    std::size_t Count() const { return m_values.size(); }
    bool Empty() const { return m_values.empty(); }

    // The value below which `percent` of the samples lie, by the nearest rank (p99 of 200
    // samples is the 198th smallest); 0 without samples.
    double Percentile(double percent) const;
    double Median() const { return Percentile(50.0); }
    double Max() const;
    // How many samples exceed `limit`.
    std::size_t CountAbove(double limit) const;

    // "median 5.1, p99 10.2, max 10.4 (200 samples)", each value with `unit` and 3 decimals.
    std::string Summary(const char* unit) const;

private:
    std::vector<double> m_values;
};
