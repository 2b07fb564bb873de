/*
 * Turns the values derived from a time into headings, numbers and texts for table cells, driven by
 * one array of pointers to members. Headings() walks the array and appends the agreement column by
 * hand, while Value() and Text() take a position in that same order, so kColumns, kDifference and
 * kAgreement must change together. Text() asks Value() first and relies on its range check.
 */
#include "DerivedColumns.h"

#include <array>

#include "Agreement.h"
#include "UncertaintyText.h"
#include "ValueText.h"

namespace {
// `value` picks a field of CDerived and `uncertainty` its partner in CDerivedUncertainty, so that
// one expression reads whichever column is asked for.
struct CColumn {
    const char* heading;
    const char* runToolTip;
    const char* seriesToolTip;
    double CDerived::*value;
    double CDerivedUncertainty::*uncertainty;  // nullptr for an exact value
};

constexpr std::array<CColumn, CDerivedColumns::kCount - 1> kColumns = {{
    {QT_TRANSLATE_NOOP("CTableCells", "a (m/s²)"),
     QT_TRANSLATE_NOOP(
         "CTableCells",
         "Acceleration of the cargo: a = 2h / t², ± u(a) = a · √((u(h) / h)² + (2 · u(t) / t)²)"),
     QT_TRANSLATE_NOOP(
         "CTableCells",
         "From the mean time: a = 2h / t², ± u(a) = a · √((u(h) / h)² + (2 · u(t) / t)²)"),
     &CDerived::acceleration, &CDerivedUncertainty::acceleration},
    {QT_TRANSLATE_NOOP("CTableCells", "ε (rad/s²)"),
     QT_TRANSLATE_NOOP("CTableCells",
                       "Angular acceleration of the cross: ε = a / r, ± u(ε) = u(a) / r"),
     QT_TRANSLATE_NOOP("CTableCells", "ε = a / r, ± u(ε) = u(a) / r"),
     &CDerived::angularAcceleration, &CDerivedUncertainty::angularAcceleration},
    {QT_TRANSLATE_NOOP("CTableCells", "M (N·m)"),
     QT_TRANSLATE_NOOP("CTableCells",
                       "Torque of the thread: M = m·r·(g − a), g = {g} m/s², ± u(M) = m·r·u(a)"),
     QT_TRANSLATE_NOOP("CTableCells", "M = m·r·(g − a), g = {g} m/s², ± u(M) = m·r·u(a)"),
     &CDerived::torque, &CDerivedUncertainty::torque},
    {QT_TRANSLATE_NOOP("CTableCells", "I (kg·m²)"),
     QT_TRANSLATE_NOOP("CTableCells",
                       "Moment of inertia from the run: I = M / ε, ± u(I) = m·r²·g·u(a) / a²"),
     QT_TRANSLATE_NOOP("CTableCells", "I = M / ε, ± u(I) = m·r²·g·u(a) / a²"), &CDerived::inertia,
     &CDerivedUncertainty::inertia},
    {QT_TRANSLATE_NOOP("CTableCells", "I theory (kg·m²)"),
     QT_TRANSLATE_NOOP("CTableCells",
                       "I theory = 4·m0·R² + I0 = {4m0} kg · R² + {I0} kg·m², exact"),
     QT_TRANSLATE_NOOP("CTableCells",
                       "I theory = 4·m0·R² + I0 = {4m0} kg · R² + {I0} kg·m², exact"),
     &CDerived::inertiaTheory, nullptr},
    {QT_TRANSLATE_NOOP("CTableCells", "difference (%)"),
     QT_TRANSLATE_NOOP("CTableCells", "(I − I theory) / I theory · 100, ± u(I) / I theory · 100"),
     QT_TRANSLATE_NOOP("CTableCells", "(I − I theory) / I theory · 100, ± u(I) / I theory · 100"),
     &CDerived::differencePercent, &CDerivedUncertainty::differencePercent},
}};

constexpr int kDifference = 5;  // shown as a percentage
// Column 6, one past the end of kColumns (0 to 5): it must be told apart before the array is
// indexed.
constexpr int kAgreement = CDerivedColumns::kCount - 1;
constexpr const char* kAgreementToolTip = QT_TRANSLATE_NOOP(
    "CTableCells", "(I − I theory) / u(I): I agrees with theory within 2 u and differs beyond");

std::optional<CAgreement> AgreementOf(const std::optional<CDerived>& derived,
                                      const std::optional<CDerivedUncertainty>& uncertainty) {
    if (!derived || !uncertainty) {
        return std::nullopt;
    }
    return CAgreement::Of(derived->inertia, uncertainty->inertia, derived->inertiaTheory);
}
}  // namespace

std::vector<CTableCells::Heading> CDerivedColumns::Headings(Of of) {
    std::vector<CTableCells::Heading> headings;
    for (const CColumn& column : kColumns) {
        headings.push_back(
            {column.heading, of == Of::Run ? column.runToolTip : column.seriesToolTip});
    }
    //: The column of whether a run's or a series' I agrees with theory.
    headings.push_back({QT_TRANSLATE_NOOP("CTableCells", "I vs theory"), kAgreementToolTip});
    return headings;
}

std::optional<double> CDerivedColumns::Value(
    int i, const std::optional<CDerived>& derived,
    const std::optional<CDerivedUncertainty>& uncertainty) {
    // The range is checked before the cast to std::size_t below, which would turn −1 into a huge
    // index.
    if (!derived || i < 0 || i >= kCount) {
        return std::nullopt;
    }
    if (i == kAgreement) {
        const std::optional<CAgreement> agreement = AgreementOf(derived, uncertainty);
        return agreement ? std::optional(agreement->deviations) : std::nullopt;
    }
    return (*derived).*kColumns[static_cast<std::size_t>(i)].value;
}

QString CDerivedColumns::Text(int i, const std::optional<CDerived>& derived,
                              const std::optional<CDerivedUncertainty>& uncertainty) {
    const std::optional<double> value = Value(i, derived, uncertainty);
    if (!value) {
        return {};
    }
    if (i == kAgreement) {
        // Value() found a deviation for these same inputs, so the optional holds one here.
        return CUncertaintyText::Agreement(*AgreementOf(derived, uncertainty));
    }
    const auto member = kColumns[static_cast<std::size_t>(i)].uncertainty;
    if (member == nullptr || !uncertainty) {
        return i == kDifference ? CValueText::Percent(*value) : CValueText::Derived(*value);
    }
    return CValueText::WithError(*value, (*uncertainty).*member);
}
