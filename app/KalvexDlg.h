#pragma once

// The laboratory's main dialog: the picture of the apparatus on the left of its client area,
// the control panel on the right (template IDD_KALVEX_DIALOG).
//
// User-interface thread only.

#include "toolkit/DataExchange.h"
#include "toolkit/Dialog.h"
#include "toolkit/SliderCtrl.h"

class CKalvexDlg : public CDialog {
public:
    explicit CKalvexDlg(CWnd* parent = nullptr);
    ~CKalvexDlg() override;

protected:
    // Slider binding first, then h with its range check, then time, R and total mass: a refused
    // h ends the reading before the other three fields.
    void DoDataExchange(CDataExchange* pDX) override;

    CSliderCtrl m_slider;  // the R slider (control IDC_SLIDER), bound by the first exchange
    double m_dHeight;      // h, cm, in IDC_HEIGHT; accepted from 0 to 150
    double m_dTime;        // model time of the last run, s, in IDC_TIME
    double m_dR;           // R, m, in IDC_RADIUS
    double m_dTotalMass;   // total hanging mass, kg, in IDC_MASS
    // Pixels per centimetre: the client width divided by 125 in integer arithmetic; set when
    // the dialog is initialised (0 before).
    double m_dPixPerCm;
    HICON m_hIcon;  // the program's icon (IDR_MAINFRAME)
};
