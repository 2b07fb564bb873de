/*
 * Maps one file version's columns to their positions and back, filling both tables once at
 * construction, so that the lookups only read them.
 */
#include "JournalLayout.h"

namespace {
using Format = CJournalFormat;

bool IsUncertainty(int column) {
    return column >= Format::kFirstUncertainty && column <= Format::kLastUncertainty;
}
}  // namespace

std::optional<CJournalLayout> CJournalLayout::OfVersion(int version) {
    if (version < 1 || version > Format::kVersion) {
        return std::nullopt;
    }
    return CJournalLayout(version);
}

CJournalLayout::CJournalLayout(int version) : m_nVersion(version) {
    for (int column = 0; column < Format::kColumnCount; ++column) {
        if (version > 1 || !IsUncertainty(column)) {
            // The count so far is the next free position, which closes the gap of skipped columns:
            // in version 1 the note, column 21, stands at 15, and the count ends at 16.
            m_positions[static_cast<std::size_t>(column)] = m_nCount;
            m_columns[m_nCount++] = column;
        }
    }
}

std::optional<std::size_t> CJournalLayout::PositionOf(int column) const {
    return column >= 0 && column < Format::kColumnCount
               ? m_positions[static_cast<std::size_t>(column)]
               : std::nullopt;
}

// `position` must be below Count(): in version 1, position 16 would still give "run", from the
// zeros that fill the array's unused end.
std::string_view CJournalLayout::HeadingAt(std::size_t position) const {
    return Format::kHeadings[static_cast<std::size_t>(m_columns[position])];
}
