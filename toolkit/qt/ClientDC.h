#pragma once

// The drawing surface over a window's client area.
//
// Implements: CClientDC, the raster surface (RasterDC.h) on the window's persistent client image,
// which draws on the image as it is, and the device handle HDC. A surface belongs to the thread
// that made it; any thread may make one (the animation worker does), as the image guards each
// drawing call itself. The window must outlive the surface.
//
// A window without a client image (a control, or a handle whose window is gone) gets a surface
// that draws nowhere.

#include "ClientImage.h"
#include "RasterDC.h"

class CWnd;

using HDC = CDC*;

class CClientDC : public CRasterDC {
public:
    explicit CClientDC(CWnd* window);

    HDC GetSafeHdc() { return this; }

private:
    explicit CClientDC(const CClientImage::Canvas& canvas);
};
