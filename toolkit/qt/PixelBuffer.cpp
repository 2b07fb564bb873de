#include "PixelBuffer.h"

#include <algorithm>
#include <new>

#include "ChangedTiles.h"

namespace {

constexpr std::align_val_t kCacheLine{64};  // bytes, the processor's
constexpr int kTile = CChangedTiles::kTile;
static_assert(kTile * sizeof(std::uint32_t) == static_cast<std::size_t>(kCacheLine),
              "a row of a tile is one cache line");

std::uint32_t* Allocated(std::size_t count) {
    return static_cast<std::uint32_t*>(::operator new[](count * sizeof(std::uint32_t), kCacheLine));
}

}  // namespace

void CPixelBuffer::Free::operator()(std::uint32_t* pixels) const {
    ::operator delete[](pixels, kCacheLine);
}

CPixelBuffer::CPixelBuffer(int width, int height, std::uint32_t pixel)
    : m_nWidth(width),
      m_nHeight(height),
      m_nStride((width + kTile - 1) / kTile * kTile),
      m_data(Allocated(Count())) {
    Fill(pixel);
}

CPixelBuffer::CPixelBuffer(const CPixelBuffer& other)
    : m_nWidth(other.m_nWidth),
      m_nHeight(other.m_nHeight),
      m_nStride(other.m_nStride),
      m_data(Allocated(Count())) {
    std::copy_n(other.m_data.get(), Count(), m_data.get());
}

void CPixelBuffer::Fill(std::uint32_t pixel) {
    std::fill_n(m_data.get(), Count(), pixel);
}

QImage CPixelBuffer::View() const {
    return QImage(reinterpret_cast<const uchar*>(m_data.get()), m_nWidth, m_nHeight,
                  static_cast<qsizetype>(m_nStride) * 4, QImage::Format_RGB32);
}
