#pragma once

// The drawing surface over a window's client area.
//
// Implements: CClientDC, which draws on the window's persistent client image as it is, and the
// device handle HDC. A surface belongs to the thread that made it; any thread may make one (the
// animation worker does), as the image guards each drawing call itself. The window must outlive
// the surface.
//
// A window without a client image (a control, or a handle whose window is gone) gets a surface
// that draws nowhere.

#include <QImage>
#include <memory>

#include "DC.h"

class CWnd;
class CRasterDC;

using HDC = CDC*;

class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* window);
    ~CClientDC() override;
    CClientDC(const CClientDC&) = delete;
    CClientDC& operator=(const CClientDC&) = delete;

    HDC GetSafeHdc() { return this; }

    CPen* SelectObject(CPen* pen) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(const CRect& rect) override;
    void Rectangle(const CRect& rect) override;
    void RoundRect(int left, int top, int right, int bottom, int width, int height) override;
    void TextOut(int x, int y, std::string_view text) override;
    void DrawIcon(int x, int y, HICON icon) override;

protected:
    CRasterDC& Surface() { return *m_pSurface; }

private:
    QImage m_nowhere;                       // drawn on when the window has no client image
    std::unique_ptr<CRasterDC> m_pSurface;  // on the window's image, or on m_nowhere
};
