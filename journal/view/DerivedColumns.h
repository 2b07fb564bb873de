#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "Derived.h"
#include "TableCells.h"

// The six values derived from a time, as the journal's tables show them after the readings, in
// this order: a, ε, M, I, I theory and the difference in %. The one list of them, for the table
// of runs (each from its own time) and that of series (from the mean time) alike.
class CDerivedColumns {
public:
    static constexpr int kCount = 6;
    // Whose time the values come from: the tool tips say so.
    enum class Of { Run, Series };

    // The headings of the six columns with their tool tips.
    static std::vector<CTableCells::Heading> Headings(Of of);
    // The value of column `i` (0 to kCount − 1) of `derived`; nothing without derived values.
    static std::optional<double> Value(int i, const std::optional<CDerived>& derived);
    // Its text: kDerivedDigits significant digits, the difference with two decimals.
    static QString Text(int i, const std::optional<CDerived>& derived);
};
