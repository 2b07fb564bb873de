#include "DataExchange.h"

#include <QLineEdit>

#include "MessageBox.h"
#include "NumberText.h"
#include "Translations.h"

CDataExchange::CDataExchange(CWnd* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

CWnd* CDataExchange::PrepareCtrl(int id) {
    m_pLastControl = m_pDlgWnd->GetDlgItem(id);
    m_bLastIsEdit = false;
    return m_pLastControl;
}

CWnd* CDataExchange::PrepareEditCtrl(int id) {
    PrepareCtrl(id);
    m_bLastIsEdit = m_pLastControl != nullptr;
    return m_pLastControl;
}

void CDataExchange::Fail() {
    m_bFailed = true;
    if (m_pLastControl == nullptr) {
        return;
    }
    m_pLastControl->SetFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(m_pLastControl->GetWidget()); m_bLastIsEdit && edit) {
        edit->selectAll();
    }
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    if (pDX->HasFailed() || control.GetSafeHwnd() != nullptr) {
        return;
    }
    if (CWnd* item = pDX->PrepareCtrl(id)) {
        control.Attach(item->GetWidget(), pDX->m_pDlgWnd, id);
    }
}

void DDX_Text(CDataExchange* pDX, int id, double& value) {
    if (pDX->HasFailed()) {
        return;
    }
    CWnd* field = pDX->PrepareEditCtrl(id);
    if (field == nullptr) {
        return;
    }
    if (!pDX->m_bSaveAndValidate) {
        const std::string text = FormatDialogDouble(value);
        if (field->GetWindowText() != text) {
            field->SetWindowText(text);
        }
        return;
    }
    if (!ParseDialogDouble(field->GetWindowText(), value)) {
        AfxMessageBox(TranslateToUtf8("CDataExchange", kNumberRefusalText), MB_ICONEXCLAMATION);
        pDX->Fail();
    }
}

void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minValue, double maxValue) {
    if (pDX->HasFailed() || !pDX->m_bSaveAndValidate || InDialogRange(value, minValue, maxValue)) {
        return;
    }
    AfxMessageBox(RangeRefusalText(minValue, maxValue,
                                   TranslateToUtf8("CDataExchange", kRangeRefusalPattern)),
                  MB_ICONEXCLAMATION);
    pDX->Fail();
}
