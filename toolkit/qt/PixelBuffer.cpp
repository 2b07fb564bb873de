#include "PixelBuffer.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <new>

#include "ChangedTiles.h"

namespace {

constexpr std::size_t kCacheLine = 64;        // bytes, the processor's
constexpr std::size_t kLargePage = 2u << 20;  // bytes, the processor's large memory pages
constexpr int kTile = CChangedTiles::kTile;
static_assert(kTile * sizeof(std::uint32_t) == kCacheLine, "a row of a tile is one cache line");

// In large pages where the system has them for the asking, as far as the pixels fill them: the
// rows of a tile lie in pages of their own, and with 4 KB pages the show would look up a page for
// every row it reads.
std::uint32_t* Allocated(std::size_t count) {
    const std::size_t bytes =
        (count * sizeof(std::uint32_t) + kCacheLine - 1) / kCacheLine * kCacheLine;
    void* pixels =
        std::aligned_alloc(kLargePage, (bytes + kLargePage - 1) / kLargePage * kLargePage);
    if (pixels == nullptr) {
        throw std::bad_alloc();
    }
    madvise(pixels, bytes, MADV_HUGEPAGE);
    return static_cast<std::uint32_t*>(pixels);
}

}  // namespace

void CPixelBuffer::Free::operator()(std::uint32_t* pixels) const {
    std::free(pixels);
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
