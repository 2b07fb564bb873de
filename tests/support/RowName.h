#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

// A table of cases runs as a parameterised test, one test for each row, so that --gtest_filter
// runs a single row and a failure names it. The test's name is the row's name as it reads.

// `name` as gtest takes a test's name: its ASCII letters and digits as they are, apostrophes
// left out ("the format's line" gives the_formats_line), and every run of anything else one
// underscore, none at either end ("\"r (cm)\" refused" gives r_cm_refused). gtest stops the
// program at its start when two rows of a table give the same name, or a row gives none.
inline std::string RowTestName(std::string_view name) {
    const auto isLetterOrDigit = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    std::string id;
    bool gap = false;
    for (const char c : name) {
        if (c == '\'') {
            continue;
        }
        if (!isLetterOrDigit(c)) {
            gap = true;
            continue;
        }
        if (gap && !id.empty()) {
            id += '_';
        }
        gap = false;
        id += c;
    }
    return id;
}

// The name generator of INSTANTIATE_TEST_SUITE_P for a table whose rows have a `name`.
struct RowNamed {
    template <typename Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return RowTestName(info.param.name);
    }
};

// A table of steps, each taken after the steps before it (a cargo put on, then another, then the
// first taken off again), runs as a parameterised test too: the parameter is a step's place in
// the table, and the test takes the steps before it, then checks its own. INSTANTIATE_TEST_SUITE_P
// takes StepsOf(table) for the places and StepNamed(table) for the names.
template <typename Step, std::size_t N>
auto StepsOf(const Step (&)[N]) {
    return testing::Range<std::size_t>(0, N);
}

template <typename Step, std::size_t N>
auto StepNamed(const Step (&steps)[N]) {
    return [&steps](const testing::TestParamInfo<std::size_t>& info) {
        return RowTestName(steps[info.param].name);
    };
}
