#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "JournalFormat.h"

// The lines and columns of one version of the journal's file, in that version's order. Versions 2
// and 3 have every column of CJournalFormat; version 1 had them all but the uncertainties, which
// its reader computes anew, as it does a current file's. Version 3 has the lines of the student's
// name and class before the headings; the earlier ones had no such lines.
class CJournalLayout {
public:
    // Nothing for a version that this program does not read.
    static std::optional<CJournalLayout> OfVersion(int version);

    int Version() const { return m_nVersion; }
    // The student's lines follow the format's (CJournalFormat::kStudentKey, kClassKey).
    bool HasStudent() const { return m_nVersion >= 3; }
    // Fields of a row and of the headings.
    std::size_t Count() const { return m_nCount; }
    // Where `column` (CJournalFormat::Column) stands, from 0; nothing where this version has none.
    std::optional<std::size_t> PositionOf(int column) const;
    // The column at `position` (below Count).
    int ColumnAt(std::size_t position) const { return m_columns[position]; }
    std::string_view HeadingAt(std::size_t position) const;

private:
    explicit CJournalLayout(int version);

    int m_nVersion;
    std::size_t m_nCount = 0;
    std::array<int, CJournalFormat::kColumnCount> m_columns{};  // by position
    // By column: its position, or nothing.
    std::array<std::optional<std::size_t>, CJournalFormat::kColumnCount> m_positions{};
};
