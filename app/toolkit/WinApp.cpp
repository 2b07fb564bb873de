#include "WinApp.h"

#include <QApplication>
#include <QStyleFactory>
#include <filesystem>

#include "MessageBox.h"
#include "WindowMessageBox.h"

namespace {

// Set by the constructor of the one application object, which runs during static
// initialisation; constant-initialised, so it is nullptr before that.
CWinApp* g_pApp = nullptr;

// Every dialog has fixed pixel sizes, and its texts were fitted to them in this style; the
// desktop's own style could draw wider frames and cut them.
constexpr const char* kStyle = "Fusion";

}  // namespace

CWinApp::CWinApp(const char* appName) : m_strAppName(appName != nullptr ? appName : "") {
    g_pApp = this;
}

CWinApp::~CWinApp() {
    if (g_pApp == this) {
        g_pApp = nullptr;
    }
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::Run() {
    return QApplication::exec();
}

int CWinApp::ExitInstance() {
    return 0;
}

void CWinApp::NameAfterProgram(const char* programPath) {
    if (m_strAppName.empty() && programPath != nullptr) {
        m_strAppName = std::filesystem::path(programPath).stem().string();
    }
}

void CWinApp::OnHelp() {
    AfxMessageBox("No help is installed for " + AfxGetAppName() + ".", MB_ICONEXCLAMATION);
}

CWinApp* AfxGetApp() {
    return g_pApp;
}

std::string AfxGetAppName() {
    if (g_pApp != nullptr && !g_pApp->GetAppName().empty()) {
        return g_pApp->GetAppName();
    }
    return QCoreApplication::applicationName().toStdString();
}

CWnd* AfxGetMainWnd() {
    return g_pApp != nullptr ? g_pApp->m_pMainWnd : nullptr;
}

void AfxEnableControlContainer() {}

void AfxSetDialogStyle() {
    QApplication::setStyle(QStyleFactory::create(kStyle));
}

int AfxWinMain(int argc, char** argv) {
    QApplication application(argc, argv);
    AfxSetDialogStyle();
    CWinApp* app = AfxGetApp();
    if (app == nullptr) {
        return 1;
    }
    app->NameAfterProgram(argc > 0 ? argv[0] : nullptr);
    // The real box needs the Qt application; the one before it comes back when that goes.
    MessageBoxHandler previous = InstallWindowMessageBox();
    int exitCode = 0;
    if (app->InitInstance()) {
        exitCode = app->Run();
    }
    const int exitInstance = app->ExitInstance();
    InstallMessageBoxHandler(std::move(previous));
    return exitCode != 0 ? exitCode : exitInstance;
}
