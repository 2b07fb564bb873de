#include "SessionEnd.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <memory>

#include "WinApp.h"
#include "WinThread.h"
#include "Wnd.h"

namespace {

constexpr int kClosingStepMs = 10;  // between the closing's steps

bool g_bSessionOpen = false;         // a CSession exists
bool g_bToldEnd = false;             // the main window has had its WM_ENDSESSION
bool g_bClosingOnRequest = false;    // AfxCloseOnRequest was called in this session
std::unique_ptr<QTimer> g_pClosing;  // steps of a close on request, while one goes on

void TellMainWindow() {
    if (!g_bSessionOpen || g_bToldEnd) {
        return;
    }
    g_bToldEnd = true;
    if (CWnd* mainWindow = AfxGetMainWnd()) {
        mainWindow->SendMessage(WM_ENDSESSION, TRUE, 0);
    }
}

// Closes the innermost modal thing that a handler has open, or, when none is left, the main
// window itself. A main window that is not run modally is not the active modal widget.
void CloseStep() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        return;
    }
    CWnd* mainWindow = AfxGetMainWnd();
    QWidget* mainWidget = mainWindow != nullptr ? mainWindow->GetWidget() : nullptr;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != mainWidget) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
        return;
    }
    g_pClosing->stop();
    if (mainWidget == nullptr) {
        QCoreApplication::exit(0);
        return;
    }
    mainWindow->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
}

}  // namespace

CSession::CSession() {
    g_bSessionOpen = true;
    g_bToldEnd = false;
    g_bClosingOnRequest = false;
    AfxSetExitHook(&TellMainWindow);
}

CSession::~CSession() {
    g_pClosing.reset();
    AfxSetExitHook(nullptr);
    g_bSessionOpen = false;
    g_bClosingOnRequest = false;
}

void AfxEndSession(int status) {
    TellMainWindow();
    std::exit(status);
}

void AfxCloseOnRequest() {
    g_bClosingOnRequest = true;
    if (g_pClosing != nullptr && g_pClosing->isActive()) {
        return;
    }
    g_pClosing = std::make_unique<QTimer>();
    g_pClosing->setInterval(kClosingStepMs);
    QObject::connect(g_pClosing.get(), &QTimer::timeout, &CloseStep);
    g_pClosing->start();
}

bool AfxIsClosingOnRequest() {
    return g_bClosingOnRequest;
}
