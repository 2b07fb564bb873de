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
    CSingleLaboratory single(journal.parent_path());
    if (single.RaisedTheRunningOne()) {
        return FALSE;
    }
    CKalvexDlg dlg;
    dlg.KeepJournalIn(journal, single.TakeLock());
    m_pMainWnd = &dlg;
    single.ListenForLaterStarts();
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
}

CKalvexApp theApp;
