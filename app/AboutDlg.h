#pragma once

// The About box (template IDD_ABOUTBOX): the program's icon, name and version, and OK.
// User-interface thread only.

#include "DataExchange.h"
#include "Dialog.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
    ~CAboutDlg() override;

    const MessageMap& GetMessageMap() const override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
