#include "WinApp.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QTextBrowser>
#include <csignal>
#include <filesystem>

#include "HelpWindow.h"
#include "LocalisedFile.h"
#include "MessageBox.h"
#include "ResourceTable.h"
#include "SessionEnd.h"
#include "SignalWatch.h"
#include "Translations.h"
#include "WindowMessageBox.h"
#include "WindowSystemWatch.h"
#include "Wnd.h"

namespace {

// Set by the constructor of the one application object, which runs during static
// initialisation; constant-initialised, so it is nullptr before that.
CWinApp* g_pApp = nullptr;

// Every dialog has fixed pixel sizes, and its texts were fitted to them in this style; the
// desktop's own style could draw wider frames and cut them. The other windows (the journal's, its
// file dialogs and message boxes) lay themselves out and follow the desktop's style.
constexpr const char* kStyle = "Fusion";

// Status of a program whose display went away, as Qt's own when its connection breaks.
constexpr int kDisplayLostStatus = 1;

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
    ShowHelp({});
}

void CWinApp::ShowHelp(const std::string& section) {
    const std::string handbook = GetHelpFilePath();
    if (handbook.empty()) {
        //: %1 the program's name.
        AfxMessageBox(QCoreApplication::translate("CWinApp", "No help is installed for %1.")
                          .arg(QString::fromStdString(AfxGetAppName()))
                          .toStdString(),
                      MB_ICONEXCLAMATION);
        return;
    }
    const std::string shown =
        LocalisedFile(QString::fromStdString(handbook), CTranslations::UserLocale()).toStdString();
    CWnd* owner = AfxGetMainWnd();
    CHelpWindow* window = CHelpWindow::Show(shown, owner != nullptr ? owner->GetWidget() : nullptr);
    if (!section.empty()) {
        window->Browser()->scrollToAnchor(QString::fromStdString(section));
    }
}

std::string CWinApp::GetHelpFilePath() const {
    if (!m_strHelpFilePath.empty()) {
        return QFileInfo::exists(QString::fromStdString(m_strHelpFilePath)) ? m_strHelpFilePath
                                                                            : std::string();
    }
    const QString handbook = QString::fromStdString(AfxGetAppName()) + "/handbook/index.html";
    const QString beside = QCoreApplication::applicationDirPath() + "/../share/" + handbook;
    if (QFileInfo::exists(beside)) {
        return QFileInfo(beside).canonicalFilePath().toStdString();
    }
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, handbook).toStdString();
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

QStyle* AfxGetDialogStyle() {
    static QPointer<QStyle> style;
    if (style == nullptr) {
        style = QStyleFactory::create(kStyle);
        // Goes with the application, as the application's own style does.
        style->setParent(QCoreApplication::instance());
    }
    return style.data();
}

void AfxSetDialogStyle() {
    AfxGetDialogStyle();
}

int AfxWinMain(int argc, char** argv) {
    // Under a file size limit (ulimit -f) the write that passes it would end the program, and a
    // run in progress with it; ignored, that write fails with "File too large", and whoever
    // wrote says so, as of any failed write.
    std::signal(SIGXFSZ, SIG_IGN);
    // A write to a connection whose other end has gone (the X server ended during a run) would
    // end the program at once, before it could keep the journal; ignored, the write fails, and
    // the lost display is handled as any other.
    std::signal(SIGPIPE, SIG_IGN);
    // The program takes no arguments, and Qt would act on options of its own (-reverse mirrors
    // every dialog, -stylesheet restyles it from a file): Qt gets the program's name alone. The
    // platform is still chosen through Qt's environment variables.
    char noName[] = "";
    char* qtArgv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : noName, nullptr};
    int qtArgc = 1;
    QApplication application(qtArgc, qtArgv);
    QGuiApplication::setDesktopFileName(QString::fromUtf8(GetResourceTable().desktopId));
    AfxSetDialogStyle();
    CWinApp* app = AfxGetApp();
    if (app == nullptr) {
        return 1;
    }
    app->NameAfterProgram(qtArgv[0]);
    const CTranslations translations(CTranslations::UserLocale());
    const CWindowSystemWatch watch(
        []() -> const QWidget* {
            const CWnd* main = AfxGetMainWnd();
            return main != nullptr ? main->GetWidget() : nullptr;
        },
        [] { AfxEndSession(kDisplayLostStatus); });
    // The real box needs the Qt application; the one before it comes back when that goes.
    MessageBoxHandler previous = InstallWindowMessageBox();
    int exitCode = 0;
    {
        const CSession session;
        const CSignalWatch endSignals([](int) { AfxCloseOnRequest(); });
        if (app->InitInstance()) {
            exitCode = app->Run();
        }
    }
    const int exitInstance = app->ExitInstance();
    InstallMessageBoxHandler(std::move(previous));
    return exitCode != 0 ? exitCode : exitInstance;
}
