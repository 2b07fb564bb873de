#pragma once

// The random choices of a stress test, reproducible from their seed: the seed comes from
// KALVEX_STRESS_SEED when it is set, else from the system, and is printed, so that a failing run
// can be repeated exactly.

#include <gtest/gtest.h>

#include <QTest>
#include <cstdlib>
#include <iostream>
#include <random>

class CStressRandom {
public:
    CStressRandom() : m_nSeed(ChooseSeed()), m_engine(m_nSeed) {
        std::cout << "seed " << m_nSeed << " (KALVEX_STRESS_SEED=" << m_nSeed
                  << " repeats this run)" << std::endl;
        testing::Test::RecordProperty("seed", std::to_string(m_nSeed));
    }

    unsigned Seed() const { return m_nSeed; }
    // A whole number from `low` to `high`, both included.
    int Between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(m_engine);
    }
    // True once in `count` times on average.
    bool OneIn(int count) { return Between(1, count) == 1; }
    // Serves the user-interface thread's events for 0 to `longest` ms, chosen at random.
    void Pause(int longest) { QTest::qWait(Between(0, longest)); }

private:
    static unsigned ChooseSeed() {
        const char* given = std::getenv("KALVEX_STRESS_SEED");
        return given != nullptr ? static_cast<unsigned>(std::strtoul(given, nullptr, 10))
                                : std::random_device{}();
    }

    unsigned m_nSeed;
    std::mt19937 m_engine;
};
