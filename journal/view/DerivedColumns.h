#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "Derived.h"
#include "DerivedUncertainty.h"
#include "TableCells.h"

// The values derived from a time, as the journal's tables show them after the readings, in this
// order: a, ε, M and I, each ± its standard uncertainty, I theory, the difference in % ± its
// uncertainty, and I against theory in units of u(I), agreeing within 2 u. The one list of them,
// for the table of runs (each from its own time) and that of series (from the mean time) alike.
class CDerivedColumns {
public:
    static constexpr int kCount = 7;
    // Whose time the values come from: the tool tips say so.
    enum class Of { Run, Series };

    // The headings of the columns with their tool tips.
    static std::vector<CTableCells::Heading> Headings(Of of);
    // The value of column `i` (0 to kCount − 1) of `derived`, the last column's the deviation
    // from theory in u(I); nothing without derived values, or, for the last, without u(I).
    static std::optional<double> Value(int i, const std::optional<CDerived>& derived,
                                       const std::optional<CDerivedUncertainty>& uncertainty);
    // Its text: kDerivedDigits significant digits or, with its uncertainty, rounded to it as
    // "0.0641 ± 0.0023"; the difference with two decimals; the last as "agrees (+0.7 u)".
    static QString Text(int i, const std::optional<CDerived>& derived,
                        const std::optional<CDerivedUncertainty>& uncertainty);
};
