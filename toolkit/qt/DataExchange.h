#pragma once

// Data exchange between a dialog's fields and its members, with validation.
//
// Implements: CDataExchange, DDX_Control, DDX_Text for doubles and DDV_MinMaxDouble.
//
// One exchange runs DoDataExchange once; its steps run in order until one refuses an entry.
// A refusal shows its message, puts the focus back on the field with all its text selected, and
// turns every later step of the same exchange into a no-op, so the fields after the refused one
// are neither read nor written. User-interface thread only.

#include "Wnd.h"

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate);

    // The control `id` of the dialog, remembered as the field that a refusal points at; nullptr
    // when the dialog has no such control.
    CWnd* PrepareCtrl(int id);
    CWnd* PrepareEditCtrl(int id);
    // Ends the exchange as refused: focus on the last prepared control, an edit's whole text
    // selected. The message has been shown by then.
    void Fail();
    bool HasFailed() const { return m_bFailed; }

    const BOOL m_bSaveAndValidate;  // TRUE: fields to members; FALSE: members to fields
    CWnd* const m_pDlgWnd;

private:
    CWnd* m_pLastControl = nullptr;
    bool m_bLastIsEdit = false;
    bool m_bFailed = false;
};

// Binds `control` to the dialog's control `id` at the first exchange; later exchanges leave the
// binding alone.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);

// Writing: the value as "%.*g" with precision 15, into the field only if its text differs (so an
// equal field keeps its cursor and selection). Reading: the field's text by the dialog number
// rules; a text that is not a number is refused with "Please enter a number." and leaves
// `value` as it was.
void DDX_Text(CDataExchange* pDX, int id, double& value);

// Reading only: a value outside min <= value <= max (NaN too) is refused with "Please enter a
// number between <min> and <max>."; the member keeps the refused value.
void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minValue, double maxValue);
