#pragma once

// The laboratory's application object: runs the main dialog modally and ends the program when
// it closes. User-interface thread only.

#include <filesystem>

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

    // The lab journal's file that the program was started with (empty for none): opened in the
    // journal, or handed to the laboratory that already runs on the data folder.
    void OpenJournalAtStart(std::filesystem::path file) { m_journalFile = std::move(file); }

private:
    std::filesystem::path m_journalFile;
};

// The one application object, built during static initialisation before the apparatus.
extern CKalvexApp theApp;
