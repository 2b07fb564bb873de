#include "PaintDC.h"

#include "ClientImage.h"
#include "Wnd.h"

CPaintDC::CPaintDC(CWnd* window) : CClientDC(window) {
    if (CClientImage* image = window != nullptr ? window->GetClientImage() : nullptr) {
        image->Clear(kDialogBackground);
    }
}
