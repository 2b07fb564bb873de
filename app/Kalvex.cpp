#include "Kalvex.h"

#include "JournalStore.h"
#include "KalvexDlg.h"
#include "SingleLaboratory.h"

CKalvexApp::CKalvexApp() = default;

CKalvexApp::~CKalvexApp() = default;

const MessageMap& CKalvexApp::GetMessageMap() const {
    static const MessageMap map{
        CWinApp::GetMessageMap(),
        {
            OnCommand(ID_HELP, &CWinApp::OnHelp),
        },
    };
    return map;
}

BOOL CKalvexApp::InitInstance() {
    AfxEnableControlContainer();
    Enable3dControlsStatic();
    const std::filesystem::path journal = CJournalStore::DefaultFile();
    CSingleLaboratory single(journal.parent_path(), m_journalFile);
    if (single.RaisedTheRunningOne()) {
        return FALSE;
    }
    CKalvexDlg dlg;
    dlg.KeepJournalIn(journal, single.TakeLock());
    if (!m_journalFile.empty()) {
        dlg.GetJournalLink().OpenAtStart(m_journalFile);
    }
    m_pMainWnd = &dlg;
    // A file handed over while the dialog still runs goes to its journal, none after that.
    single.ListenForLaterStarts([this, &dlg](const std::filesystem::path& file) {
        if (m_pMainWnd == &dlg) {
            dlg.GetJournalLink().OpenFromLaterStart(file);
        }
    });
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
}

CKalvexApp theApp;
