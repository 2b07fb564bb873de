#pragma once

// Pixels of an image laid out for the tiles of the show.
//
// Implements: CPixelBuffer, width x height pixels of 0xFFRRGGBB, row after row, each row starting
// on a cache line and as long as a whole number of tiles (ChangedTiles.h): a tile's row is then
// one cache line, so that the show, which reads on the user-interface thread the tiles that a
// worker wrote on another core, fetches one line for each instead of two. The pixels stay where
// they are for the buffer's life. No lock of its own.

#include <QImage>
#include <cstdint>
#include <memory>

class CPixelBuffer {
public:
    CPixelBuffer(int width, int height, std::uint32_t pixel);
    CPixelBuffer(const CPixelBuffer& other);
    CPixelBuffer& operator=(const CPixelBuffer&) = delete;

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    int Stride() const { return m_nStride; }  // pixels from one row to the next
    std::uint32_t* Row(int y) { return m_data.get() + static_cast<std::ptrdiff_t>(y) * m_nStride; }
    const std::uint32_t* Row(int y) const {
        return m_data.get() + static_cast<std::ptrdiff_t>(y) * m_nStride;
    }
    // Sets every pixel to `pixel`.
    void Fill(std::uint32_t pixel);
    // A QImage of Format_RGB32 on the pixels, without a copy.
    QImage View() const;

private:
    struct Free {
        void operator()(std::uint32_t* pixels) const;
    };

    std::size_t Count() const {
        return static_cast<std::size_t>(m_nStride) * static_cast<std::size_t>(m_nHeight);
    }

    int m_nWidth;
    int m_nHeight;
    int m_nStride;
    std::unique_ptr<std::uint32_t[], Free> m_data;
};
