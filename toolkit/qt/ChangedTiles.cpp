#include "ChangedTiles.h"

#include <bit>

CChangedTiles::CChangedTiles(int width, int height)
    : m_nWidth(width),
      m_nHeight(height),
      m_nColumns((width + kTile - 1) / kTile),
      m_nRows((height + kTile - 1) / kTile),
      m_nWords((m_nColumns + kWordBits - 1) / kWordBits),
      m_bits(static_cast<std::size_t>(m_nRows) * static_cast<std::size_t>(m_nWords), 0),
      m_nFirstRow(m_nRows),
      m_nLastRow(-1) {}

void CChangedTiles::Add(const QRect& rect) {
    const QRect inside = rect.intersected(QRect(0, 0, m_nWidth, m_nHeight));
    if (!inside.isEmpty()) {
        Add(inside.left(), inside.top(), inside.right(), inside.bottom());
    }
}

void CChangedTiles::Add(const CChangedTiles& other) {
    for (std::size_t i = 0; i < m_bits.size(); ++i) {
        m_bits[i] |= other.m_bits[i];
    }
    m_nFirstRow = std::min(m_nFirstRow, other.m_nFirstRow);
    m_nLastRow = std::max(m_nLastRow, other.m_nLastRow);
}

void CChangedTiles::AddAcrossWords(int firstRow, int lastRow, int firstColumn, int lastColumn) {
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int word = firstColumn / kWordBits; word <= lastColumn / kWordBits; ++word) {
            const int first = std::max(firstColumn - word * kWordBits, 0);
            const int last = std::min(lastColumn - word * kWordBits, kWordBits - 1);
            m_bits[Index(row, word * kWordBits)] |= Bits(first, last);
        }
    }
}

void CChangedTiles::Clear() {
    if (IsEmpty()) {
        return;
    }
    const auto first = m_bits.begin() + static_cast<std::ptrdiff_t>(Index(m_nFirstRow, 0));
    const auto end = m_bits.begin() + static_cast<std::ptrdiff_t>(Index(m_nLastRow + 1, 0));
    std::fill(first, end, 0);
    m_nFirstRow = m_nRows;
    m_nLastRow = -1;
}

int CChangedTiles::Count() const {
    int count = 0;
    for (const std::uint64_t word : m_bits) {
        count += std::popcount(word);
    }
    return count;
}

QRect CChangedTiles::TileRect(int column, int row) const {
    return QRect(column * kTile, row * kTile, kTile, kTile)
        .intersected(QRect(0, 0, m_nWidth, m_nHeight));
}

QRegion CChangedTiles::Region(int gap) const {
    QRegion region;
    for (int row = m_nFirstRow; row <= m_nLastRow; ++row) {
        int joinedFirst = -1;
        int joinedLast = -1;
        ForEachRunInRow(row, [&](int first, int last) {
            if (joinedFirst >= 0 && first - joinedLast - 1 > gap) {
                region += RunRect(row, joinedFirst, joinedLast);
                joinedFirst = -1;
            }
            joinedFirst = joinedFirst < 0 ? first : joinedFirst;
            joinedLast = last;
        });
        if (joinedFirst >= 0) {
            region += RunRect(row, joinedFirst, joinedLast);
        }
    }
    return region;
}

int CChangedTiles::Next(int row, int from, bool marked) const {
    const std::uint64_t flip = marked ? 0 : ~std::uint64_t{0};
    for (int word = from / kWordBits; word < m_nWords; ++word) {
        std::uint64_t bits = m_bits[Index(row, word * kWordBits)] ^ flip;
        if (word == from / kWordBits) {
            bits &= ~std::uint64_t{0} << (from % kWordBits);
        }
        if (bits != 0) {
            return std::min(word * kWordBits + std::countr_zero(bits), m_nColumns);
        }
    }
    return m_nColumns;
}
