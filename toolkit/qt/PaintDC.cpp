#include "PaintDC.h"

#include <QRegion>

#include "ClientImage.h"
#include "Wnd.h"

namespace {

QRegion RegionOf(const std::vector<CRect>& rects) {
    QRegion region;
    for (const CRect& rect : rects) {
        region += QRect(rect.left, rect.top, rect.Width(), rect.Height());
    }
    return region;
}

}  // namespace

CPaintDC::CPaintDC(CWnd* window) : CClientDC(window) {
    CClientImage* image = window != nullptr ? window->GetClientImage() : nullptr;
    if (image == nullptr) {
        return;
    }
    const QRegion lost = RegionOf(window->TakeUpdateRegion());
    const QRect whole(0, 0, image->Width(), image->Height());
    if (lost.isEmpty() || QRegion(whole).subtracted(lost).isEmpty()) {
        image->Clear(kDialogBackground);
        return;
    }
    image->Fill(kDialogBackground, lost);
    SetClipRegion(lost);
}
