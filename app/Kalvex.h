#pragma once

// The laboratory's application object: runs the main dialog modally and ends the program when
// it closes. User-interface thread only.

#include "WinApp.h"

class CKalvexApp : public CWinApp {
public:
    // No name of its own: the toolkit names the application after the program file.
    CKalvexApp();
    ~CKalvexApp() override;

    // ID_HELP goes to the toolkit's default help handler.
    const MessageMap& GetMessageMap() const override;

    // Runs the main dialog modally; FALSE, so no message loop follows and the program ends.
    BOOL InitInstance() override;
};

// The one application object, built during static initialisation before the apparatus.
extern CKalvexApp theApp;
