#include "ClientDC.h"

#include "ClientImage.h"
#include "RasterDC.h"
#include "Wnd.h"

namespace {

CClientImage* ImageOf(CWnd* window) {
    return window != nullptr ? window->GetClientImage() : nullptr;
}

}  // namespace

CClientDC::CClientDC(CWnd* window) {
    if (CClientImage* image = ImageOf(window)) {
        m_pSurface = image->OpenSurface();
    } else {
        m_nowhere = QImage(1, 1, QImage::Format_RGB32);
        m_pSurface = std::make_unique<CRasterDC>(m_nowhere);
    }
}

CClientDC::~CClientDC() = default;

CPen* CClientDC::SelectObject(CPen* pen) {
    return m_pSurface->SelectObject(pen);
}

void CClientDC::MoveTo(int x, int y) {
    m_pSurface->MoveTo(x, y);
}

void CClientDC::LineTo(int x, int y) {
    m_pSurface->LineTo(x, y);
}

void CClientDC::Ellipse(const CRect& rect) {
    m_pSurface->Ellipse(rect);
}

void CClientDC::Rectangle(const CRect& rect) {
    m_pSurface->Rectangle(rect);
}

void CClientDC::RoundRect(int left, int top, int right, int bottom, int width, int height) {
    m_pSurface->RoundRect(left, top, right, bottom, width, height);
}

void CClientDC::TextOut(int x, int y, std::string_view text) {
    m_pSurface->TextOut(x, y, text);
}

void CClientDC::DrawIcon(int x, int y, HICON icon) {
    m_pSurface->DrawIcon(x, y, icon);
}
