#pragma once

#include <array>
#include <cstddef>
#include <functional>

// Settings compared exactly, as the journal compares its readings (equal settings give equal
// doubles), as the key of a hash map: 0 and −0 are one key, and a NaN equals nothing, itself
// included, as with ==.
template <std::size_t N>
struct CExactKey {
    std::array<double, N> values{};

    friend bool operator==(const CExactKey&, const CExactKey&) = default;
};

template <std::size_t N>
struct CExactKeyHash {
    // std::hash<double> gives 0 and −0 one hash, as == takes them for one value.
    std::size_t operator()(const CExactKey<N>& key) const noexcept {
        std::size_t hash = 0;
        for (const double value : key.values) {
            hash ^= std::hash<double>{}(value) + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
        }
        return hash;
    }
};
