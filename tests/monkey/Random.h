#pragma once

// The monkey's dice. Each action draws from a generator of its own, seeded with the run's seed
// and the action's number, so that a replay with the same seed does the same actions, and an
// action that finds another scene than in the first run (a window slower to appear) changes
// that action only, not every one after it.

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

class CRandom {
public:
    CRandom(std::uint64_t seed, std::uint64_t stream) {
        std::seed_seq sequence{
            static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
            static_cast<std::uint32_t>(stream), static_cast<std::uint32_t>(stream >> 32)};
        m_engine.seed(sequence);
    }

    // From `low` to `high`, both included.
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_engine); }
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(m_engine); }
    template <typename T>
    const T& Pick(const std::vector<T>& choices) {
        return choices[static_cast<std::size_t>(Int(0, static_cast<int>(choices.size()) - 1))];
    }
    // An index into `weights`, each chosen as often as its weight says.
    std::size_t Weighted(const std::vector<double>& weights) {
        return std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(m_engine);
    }

private:
    std::mt19937_64 m_engine;
};
