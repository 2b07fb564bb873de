#pragma once

// Whether a program's memory or open files grow over a long use: samples of its resident memory
// and open file descriptors over time, and the medians of a first and a last stretch of equal
// length, so that a leak shows as a rise between them while the ups and downs of use (a dialog
// open, a cache filled) do not count. One thread.

#include <chrono>
#include <cstddef>
#include <vector>

class CResourceTrend {
public:
    struct Sample {
        double minutes = 0.0;  // since the first sample
        long residentKiB = 0;
        int openFiles = 0;
    };
    struct Stretch {
        double residentMb = 0.0;  // median
        double openFiles = 0.0;   // median
        std::size_t samples = 0;
    };

    void Add(std::chrono::steady_clock::time_point when, long residentKiB, int openFiles);

    bool Empty() const { return m_samples.empty(); }
    const Sample& First() const { return m_samples.front(); }
    const Sample& Last() const { return m_samples.back(); }
    double Minutes() const { return m_samples.empty() ? 0.0 : m_samples.back().minutes; }
    // The samples of the first and of the last `minutes` (each at most half of all).
    Stretch Early(double minutes) const;
    Stretch Late(double minutes) const;
    // The whole time cut into stretches of `minutes`, in order.
    std::vector<Stretch> Course(double minutes) const;

private:
    Stretch Of(double from, double to) const;

    std::chrono::steady_clock::time_point m_start;
    std::vector<Sample> m_samples;
};
