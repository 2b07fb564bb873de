#include "ClientDC.h"

#include <cstdint>

#include "Wnd.h"

namespace {

// Where a window without a client image draws: a pixel that nobody shows, one for each thread,
// so that surfaces on different threads never write the same memory.
CClientImage::Canvas Nowhere() {
    thread_local std::uint32_t pixel = 0;
    return {&pixel, 1, 1, 1, QFont(), nullptr, {}, 1.0};
}

CClientImage::Canvas CanvasOf(CWnd* window) {
    CClientImage* image = window != nullptr ? window->GetClientImage() : nullptr;
    return image != nullptr ? image->SurfaceCanvas() : Nowhere();
}

}  // namespace

CClientDC::CClientDC(CWnd* window) : CClientDC(CanvasOf(window)) {}

CClientDC::CClientDC(const CClientImage::Canvas& canvas)
    : CRasterDC(canvas.pixels, canvas.width, canvas.height, canvas.stride, canvas.font,
                canvas.guard, canvas.shared, canvas.scale) {}
