#include "Kalvex.h"

#include "JournalStore.h"
#include "KalvexDlg.h"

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
    CKalvexDlg dlg;
    dlg.KeepJournalIn(CJournalStore::DefaultFile());
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
}

CKalvexApp theApp;
