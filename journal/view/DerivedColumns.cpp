#include "DerivedColumns.h"

#include <array>

#include "ValueText.h"

namespace {
struct CColumn {
    const char* heading;
    const char* runToolTip;
    const char* seriesToolTip;
    double CDerived::*value;
};

constexpr std::array<CColumn, CDerivedColumns::kCount> kColumns = {{
    {"a (m/s²)", "Acceleration of the cargo: a = 2h / t²", "From the mean time: a = 2h / t²",
     &CDerived::acceleration},
    {"ε (rad/s²)", "Angular acceleration of the cross: ε = a / r", "ε = a / r",
     &CDerived::angularAcceleration},
    {"M (N·m)", "Torque of the thread: M = m·r·(g − a), g = {g} m/s²",
     "M = m·r·(g − a), g = {g} m/s²", &CDerived::torque},
    {"I (kg·m²)", "Moment of inertia from the run: I = M / ε", "I = M / ε", &CDerived::inertia},
    {"I theory (kg·m²)", "I theory = 4·m0·R² + I0 = {4m0} kg · R² + {I0} kg·m²",
     "I theory = 4·m0·R² + I0 = {4m0} kg · R² + {I0} kg·m²", &CDerived::inertiaTheory},
    {"difference (%)", "(I − I theory) / I theory · 100", "(I − I theory) / I theory · 100",
     &CDerived::differencePercent},
}};

constexpr int kDifference = CDerivedColumns::kCount - 1;  // shown as a percentage
}  // namespace

std::vector<CTableCells::Heading> CDerivedColumns::Headings(Of of) {
    std::vector<CTableCells::Heading> headings;
    for (const CColumn& column : kColumns) {
        headings.push_back(
            {column.heading, of == Of::Run ? column.runToolTip : column.seriesToolTip});
    }
    return headings;
}

std::optional<double> CDerivedColumns::Value(int i, const std::optional<CDerived>& derived) {
    if (!derived || i < 0 || i >= kCount) {
        return std::nullopt;
    }
    return (*derived).*kColumns[static_cast<std::size_t>(i)].value;
}

QString CDerivedColumns::Text(int i, const std::optional<CDerived>& derived) {
    const std::optional<double> value = Value(i, derived);
    if (!value) {
        return {};
    }
    return i == kDifference ? CValueText::Percent(*value) : CValueText::Derived(*value);
}
