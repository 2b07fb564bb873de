#include "ReportPaper.h"

#include <algorithm>
#include <array>

namespace {
// The territories of US Letter in the Unicode CLDR's supplemental data (common/supplemental/
// supplementalData.xml, <measurementData>: <paperSize type="US-Letter" territories="BZ CA CL CO
// CR GT MX NI PA PH PR SV US VE"/>), which gives A4 to every other territory ("001").
constexpr std::array kLetterTerritories = {
    QLocale::Belize,       QLocale::Canada,      QLocale::Chile,      QLocale::Colombia,
    QLocale::CostaRica,    QLocale::Guatemala,   QLocale::Mexico,     QLocale::Nicaragua,
    QLocale::Panama,       QLocale::Philippines, QLocale::PuertoRico, QLocale::ElSalvador,
    QLocale::UnitedStates, QLocale::Venezuela,
};
}  // namespace

QPageSize::PageSizeId CReportPaper::For(const QLocale& locale) {
    const bool letter = std::find(kLetterTerritories.begin(), kLetterTerritories.end(),
                                  locale.territory()) != kLetterTerritories.end();
    return letter ? QPageSize::Letter : QPageSize::A4;
}
