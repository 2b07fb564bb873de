#pragma once

// The part of an image that changed, as the tiles of a grid that hold changed pixels.
//
// Implements: CChangedTiles, a set of kTile x kTile tiles of an image (those at its right and
// bottom edges as far as the image goes) kept as one bit a tile. A drawing surface marks the
// tiles it writes as it writes them, a line along its own pixels instead of its bounding box, so
// that the show compares and sends only the tiles that can have changed. Its room is fixed at
// construction, so marking and clearing never allocate.
//
// Locking contract: none of its own; its owner guards it (the client image, with its mutex).

#include <QRect>
#include <QRegion>
#include <algorithm>
#include <cstdint>
#include <vector>

class CChangedTiles {
public:
    static constexpr int kTile = 16;  // pixels

    // The tiles of an image of `width` x `height` pixels, none marked.
    CChangedTiles(int width, int height);

    int Columns() const { return m_nColumns; }
    int Rows() const { return m_nRows; }

    // Marks the tiles that hold any pixel from (left, top) to (right, bottom), both included,
    // which must lie within the image.
    void Add(int left, int top, int right, int bottom) {
        const int firstRow = top / kTile;
        const int lastRow = bottom / kTile;
        const int firstColumn = left / kTile;
        const int lastColumn = right / kTile;
        if (firstColumn / kWordBits == lastColumn / kWordBits) {
            const std::uint64_t bits = Bits(firstColumn % kWordBits, lastColumn % kWordBits);
            std::uint64_t* word = &m_bits[Index(firstRow, firstColumn)];
            for (int row = firstRow; row <= lastRow; ++row, word += m_nWords) {
                *word |= bits;
            }
        } else {
            AddAcrossWords(firstRow, lastRow, firstColumn, lastColumn);
        }
        m_nFirstRow = std::min(m_nFirstRow, firstRow);
        m_nLastRow = std::max(m_nLastRow, lastRow);
    }
    // Marks the tiles under the part of `rect` that lies within the image.
    void Add(const QRect& rect);
    void AddTile(int column, int row) {
        m_bits[Index(row, column)] |= std::uint64_t{1} << (column % kWordBits);
        m_nFirstRow = std::min(m_nFirstRow, row);
        m_nLastRow = std::max(m_nLastRow, row);
    }
    // Marks every tile that the other set marks; both of one image's size.
    void Add(const CChangedTiles& other);
    void Clear();
    bool IsEmpty() const { return m_nFirstRow > m_nLastRow; }
    bool Has(int column, int row) const {
        return ((m_bits[Index(row, column)] >> (column % kWordBits)) & 1u) != 0;
    }
    // How many tiles are marked.
    int Count() const;
    // The pixels of the tile in `column` and `row` that lie within the image.
    QRect TileRect(int column, int row) const;
    // The pixels of the tiles from `first` to `last` of `row` that lie within the image.
    QRect RunRect(int row, int first, int last) const {
        return TileRect(first, row) | TileRect(last, row);
    }
    // The pixels of the marked tiles as a region: a run of tiles is one rectangle, and runs of
    // the same columns in the rows below join it. Runs of a row with no more than `gap`
    // unmarked tiles between them are one, with those tiles.
    QRegion Region(int gap = 0) const;

    // Calls visit(row, firstColumn, lastColumn) for each run of marked tiles next to each other
    // in a row of tiles, the rows from the top, each row from the left.
    template <typename Visit>
    void ForEachRun(Visit&& visit) const {
        for (int row = m_nFirstRow; row <= m_nLastRow; ++row) {
            ForEachRunInRow(row, [&](int first, int last) { visit(row, first, last); });
        }
    }
    // Calls visit(firstColumn, lastColumn) for each run of marked tiles in `row`, from the left.
    template <typename Visit>
    void ForEachRunInRow(int row, Visit&& visit) const {
        for (int column = Next(row, 0, true); column < m_nColumns;) {
            const int end = Next(row, column, false);
            visit(column, end - 1);
            column = Next(row, end, true);
        }
    }
    // The rows that may hold marked tiles, from the top: none above FirstRow or below LastRow.
    int FirstRow() const { return m_nFirstRow; }
    int LastRow() const { return m_nLastRow; }

private:
    static constexpr int kWordBits = 64;

    // Bits `first` to `last` of a word, both included.
    static std::uint64_t Bits(int first, int last) {
        return (~std::uint64_t{0} << first) & (~std::uint64_t{0} >> (kWordBits - 1 - last));
    }
    std::size_t Index(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_nWords) +
               static_cast<std::size_t>(column / kWordBits);
    }
    void AddAcrossWords(int firstRow, int lastRow, int firstColumn, int lastColumn);
    // The first column from `from` on in `row` that is `marked` (or not), or Columns() if none.
    int Next(int row, int from, bool marked) const;

    int m_nWidth;   // of the image, pixels
    int m_nHeight;  // of the image, pixels
    int m_nColumns;
    int m_nRows;
    int m_nWords;                       // per row of tiles
    std::vector<std::uint64_t> m_bits;  // row after row; bit c % 64 of word c / 64 is column c
    int m_nFirstRow;                    // of the marked tiles; above m_nLastRow when none
    int m_nLastRow;
};
