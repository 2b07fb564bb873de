#pragma once

// The laboratory's main dialog: the picture of the apparatus on the left of its client area,
// the control panel on the right (template IDD_KALVEX_DIALOG).
//
// User-interface thread only. Its handlers share g_device with the animation worker under the
// drawing lock, as Laboratory.h states; START and STOP touch only the atomics and the fields and
// take no lock. The dialog never leaves a worker behind: its window's destruction (WM_DESTROY,
// also from the destructor) and the end of the program without it (WM_ENDSESSION) stop the run
// and wait for the worker without holding the lock.
//
// The handlers report what took effect to the lab journal (JournalLink.h) after their own work;
// the journal's window opens from the window menu and with Ctrl+J. Kept in a file, the journal
// loses nothing when the program ends, so OK, Cancel, Esc and the close box close at once, as
// the base dialog has them; only where runs would be lost (the journal not kept, or its last
// write failed) do they first ask whether to save them (JournalLink::MayEnd). A close on
// request (a signal) cannot wait for an answer: its end saves them elsewhere instead.

#include <filesystem>

#include "DataExchange.h"
#include "Dialog.h"
#include "JournalLink.h"
#include "SliderCtrl.h"

class CKalvexDlg : public CDialog {
public:
    explicit CKalvexDlg(CWnd* parent = nullptr);
    ~CKalvexDlg() override;

    const MessageMap& GetMessageMap() const override;

    // Keeps the lab journal in `file` (JournalLink::KeepIn); before the window is made.
    void KeepJournalIn(const std::filesystem::path& file) { m_journal.KeepIn(file); }
    void KeepJournalIn(const std::filesystem::path& file, CJournalLock lock) {
        m_journal.KeepIn(file, std::move(lock));
    }
    CJournalLink& GetJournalLink() { return m_journal; }

protected:
    // Slider binding first, then h with its range check, then time, R and total mass: a refused
    // h ends the reading before the other three fields.
    void DoDataExchange(CDataExchange* pDX) override;
    // The window menu's About entry, the icons, the slider's range, the picture's scale, the
    // drawing lock and the apparatus's layout; draws nothing (the first paint does).
    BOOL OnInitDialog() override;

    // The base dialog's OK (the fields' exchange first) and Cancel, once the journal lets the
    // laboratory close.
    void OnOK() override;
    void OnCancel() override;

    // Any id whose low four bits aside are IDM_JOURNAL shows the journal, IDM_ABOUTBOX opens the
    // About box; every other command gets the dialog's own handling.
    void OnSysCommand(UINT id, LPARAM parameter);
    // Ends a run and waits for its worker, and ends the journal (JournalLink::OnProgramEnd):
    // a note being typed goes into it, its last write is waited for, and runs that would be
    // lost are saved elsewhere; then the window goes.
    void OnDestroy();
    // The program ends without its window closing (its display went away): a run ends and its
    // worker is waited for here, and the journal is written as OnDestroy writes it, since
    // nothing of the program runs afterwards.
    void OnEndSession(BOOL ending);
    // The apparatus as it is now, also during a run, in the drawing pen; minimised, the icon.
    void OnPaint();
    HICON OnQueryDragIcon();

    // Run control. START is ignored during a run, and waits first for a worker that is still
    // drawing its last frame; STOP shows the run's model time in s. The worker presses STOP
    // itself for a run whose model time reaches the end of g_nElapsed's range.
    void OnStart();
    void OnStop();

    // Control panel. The h field's two notifications of each edit both move the marker; the
    // slider acts only on its thumb let go, and it and the pulley buttons only between runs.
    void OnUpdateHeight();
    void OnChangeHeight();
    void OnHScroll(UINT code, UINT position, CWnd* source);
    void OnCargo20();
    void OnCargo30();
    void OnCargo40();
    void OnCargo50();
    void OnCargo60();
    void OnBigPulley();
    void OnSmallPulley();
    void OnNewExperiment();

    CSliderCtrl m_slider;  // the R slider (control IDC_SLIDER), bound by the first exchange
    double m_dHeight;      // h, cm, in IDC_HEIGHT; accepted within the ruler's reach
    double m_dTime;        // model time of the last run, s, in IDC_TIME
    double m_dR;           // R, m, in IDC_RADIUS
    double m_dTotalMass;   // total hanging mass, kg, in IDC_MASS
    // Pixels per centimetre: the client width divided by 125 in integer arithmetic; set when
    // the dialog is initialised (0 before).
    double m_dPixPerCm;
    HICON m_hIcon;           // the program's icon (IDR_MAINFRAME)
    CJournalLink m_journal;  // the lab journal, told of every run
    // The last exchange from the fields read h and accepted it; for the journal's reading.
    bool m_bHeightAccepted;
    std::string m_strSetUpWords;  // the set-up in words, as the handlers last noted it

private:
    // Whether the laboratory may close now: asks the journal unless the close came on request.
    bool MayClose();
    void AppendAboutEntry();
    // The picture's description for screen readers: the set-up as the handlers left it (under the
    // drawing lock), then with the run's state added (no lock needed).
    void DescribeSetUpToReaders();
    void DescribeToReaders();
    void PaintIcon();
    void PaintApparatus();
    // Both height notifications: reads the fields, then moves the marker to h under the lock.
    void MoveHeightMarker();
    // The thumb let go at `position` (20 to 100): weights, R and the R field.
    void MoveRodWeights(UINT position);
    // Flips cargo `index` (0 to 4 for 20 to 60 g) and shows the total mass.
    void ToggleCargo(int index);
    // Between runs only: the pulley step, CDevice::kSmallPulley or kBigPulley.
    void ChoosePulley(int pulley);
};
