#pragma once

// The application object and the program's entry point.
//
// Implements: CWinApp (the one application object, its name, InitInstance, the message loop,
// the default Help handler and the handbook it shows), AfxGetApp, AfxGetAppName, AfxGetMainWnd,
// AfxEnableControlContainer and AfxWinMain. User-interface thread only.

#include <string>
#include <utility>

#include "CmdTarget.h"

class CWnd;
class QStyle;

class CWinApp : public CCmdTarget {
public:
    // Without a name the application is named after its program file, less the extension,
    // once AfxWinMain knows it.
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    // Runs the program; FALSE ends it at once (no message loop of the application's own).
    virtual BOOL InitInstance();
    // The message loop, entered when InitInstance returned TRUE; ends when the last window
    // closes. Returns the exit code.
    virtual int Run();
    // The exit code of the program.
    virtual int ExitInstance();

    // The classic look of 3-D dialog controls needed a library of its own; the Qt style draws
    // them, so there is nothing to enable.
    BOOL Enable3dControlsStatic() { return TRUE; }

    const std::string& GetAppName() const { return m_strAppName; }
    // Names the application after the program file at `programPath`, unless it has a name.
    void NameAfterProgram(const char* programPath);

    // The default handler of ID_HELP: the application's handbook in the help window
    // (HelpWindow.h), as the classic handler opens the application's help file; where there is
    // none, the user is told that no help is installed.
    void OnHelp();
    // The handbook as OnHelp shows it, at the section whose id is `section` (empty: its top),
    // in the user's language where it has a translation beside it (LocalisedFile.h).
    void ShowHelp(const std::string& section);
    // The handbook: the file set with SetHelpFilePath, else "<name>/handbook/index.html" in the
    // program's own data folder (share/ beside the folder of the program file, as installed and
    // as in the build folder) or in one of the desktop's data folders (XDG_DATA_DIRS); empty
    // when there is none.
    std::string GetHelpFilePath() const;
    void SetHelpFilePath(std::string path) { m_strHelpFilePath = std::move(path); }

    CWnd* m_pMainWnd = nullptr;  // the window the program runs; owner of parentless dialogs

private:
    std::string m_strAppName;
    std::string m_strHelpFilePath;  // set by the program; empty: looked up
};

// The application object, or nullptr when the program has none (tests).
CWinApp* AfxGetApp();
// The application's name; without an application object, Qt's application name.
std::string AfxGetAppName();
CWnd* AfxGetMainWnd();

// Embedded controls need a container in the classic toolkit; Qt widgets need none, so this does
// nothing.
void AfxEnableControlContainer();

// The style that every dialog's fixed pixel layout was fitted to, which the dialogs built from
// templates take (the application keeps the desktop's); made on first use, once the application
// exists, and deleted with it. AfxSetDialogStyle makes it; AfxWinMain calls it, and so do test
// programs that build dialogs.
QStyle* AfxGetDialogStyle();
void AfxSetDialogStyle();

// The entry point: makes the Qt application (with none of the arguments after the program's
// name), gives it the dialog style, installs the real message box behind AfxMessageBox, runs the
// application object's InitInstance (and the message loop if it asks for one) as a session
// (SessionEnd.h) and returns the exit code. A display that goes away (WindowSystemWatch.h) ends
// the session with status 1; SIGTERM, SIGINT and SIGHUP (SignalWatch.h) close the main window
// as its close box does, and the program ends as it then ends, with status 0 for a dialog
// program. The program's main calls it and returns its result.
int AfxWinMain(int argc, char** argv);
