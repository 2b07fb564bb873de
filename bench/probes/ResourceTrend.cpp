#include "ResourceTrend.h"

#include <algorithm>

#include "Samples.h"

void CResourceTrend::Add(std::chrono::steady_clock::time_point when, long residentKiB,
                         int openFiles) {
    if (m_samples.empty()) {
        m_start = when;
    }
    const double minutes = std::chrono::duration<double, std::ratio<60>>(when - m_start).count();
    m_samples.push_back({minutes, residentKiB, openFiles});
}

CResourceTrend::Stretch CResourceTrend::Early(double minutes) const {
    return Of(0.0, std::min(minutes, Minutes() / 2));
}

CResourceTrend::Stretch CResourceTrend::Late(double minutes) const {
    return Of(Minutes() - std::min(minutes, Minutes() / 2), Minutes());
}

std::vector<CResourceTrend::Stretch> CResourceTrend::Course(double minutes) const {
    std::vector<Stretch> course;
    for (double from = 0.0; minutes > 0.0 && from < Minutes(); from += minutes) {
        course.push_back(Of(from, from + minutes));
    }
    return course;
}

CResourceTrend::Stretch CResourceTrend::Of(double from, double to) const {
    CSamples resident;
    CSamples files;
    for (const Sample& sample : m_samples) {
        if (sample.minutes >= from && sample.minutes <= to) {
            resident.Add(static_cast<double>(sample.residentKiB) / 1024.0);
            files.Add(sample.openFiles);
        }
    }
    return {resident.Median(), files.Median(), resident.Count()};
}
