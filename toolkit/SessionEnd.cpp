#include "SessionEnd.h"

#include <cstdlib>

#include "WinApp.h"
#include "WinThread.h"
#include "Wnd.h"

namespace {

bool g_bSessionOpen = false;  // a CSession exists
bool g_bToldEnd = false;      // the main window has had its WM_ENDSESSION

void TellMainWindow() {
    if (!g_bSessionOpen || g_bToldEnd) {
        return;
    }
    g_bToldEnd = true;
    if (CWnd* mainWindow = AfxGetMainWnd()) {
        mainWindow->SendMessage(WM_ENDSESSION, TRUE, 0);
    }
}

}  // namespace

CSession::CSession() {
    g_bSessionOpen = true;
    g_bToldEnd = false;
    AfxSetExitHook(&TellMainWindow);
}

CSession::~CSession() {
    AfxSetExitHook(nullptr);
    g_bSessionOpen = false;
}

void AfxEndSession(int status) {
    TellMainWindow();
    std::exit(status);
}
