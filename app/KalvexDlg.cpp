#include "KalvexDlg.h"

#include <climits>
#include <cmath>

#include "AboutDlg.h"
#include "AnimationThread.h"
#include "ApparatusDescription.h"
#include "Laboratory.h"
#include "LockedRedraw.h"
#include "Menu.h"
#include "PaintDC.h"
#include "Resource.h"
#include "ResourceLoad.h"
#include "SessionEnd.h"
#include "SystemMetrics.h"
#include "Translatable.h"
#include "TranslatedText.h"

namespace {

constexpr int kMarkerWidth = 30;  // pixels
constexpr int kMarkerHeight = 9;  // pixels
constexpr int kCentimetresPerWidth = 125;

// The picture for screen readers and under the mouse: the window menu, where the journal is,
// opens only from it and from the keyboard.
//: What a screen reader calls the laboratory's picture of the cross, the pulley and the cargo.
constexpr const char* kPictureName = Translatable("CKalvexDlg", "Picture of the apparatus");
//: The tool tip of the picture; the keys named as the language's keyboards name them.
constexpr const char* kPictureToolTip = Translatable(
    "CKalvexDlg", "Right click or Shift+F10: the window menu, with the lab journal (Ctrl+J)");

// A marker row that does not fit an int (only an h refused by the range check can give one, such
// as 1e9) goes to the nearest bound of the int range instead of overflowing.
int ClampToInt(double row) {
    if (row >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (row <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(row);
}

// The marker with its top edge `offset` pixels below the ruler's 0 cm mark. The sums are formed
// in double, where every int and every offset up to 2^53 is exact, and clamped afterwards.
CRect MarkerAt(const CScale& scale, double offset) {
    const CPoint top = scale.GetTop();
    const CPoint bottom = scale.GetBottom();
    return {bottom.x, ClampToInt(top.y + offset), bottom.x + kMarkerWidth,
            ClampToInt(top.y + offset + kMarkerHeight)};
}

}  // namespace

CKalvexDlg::CKalvexDlg(CWnd* parent)
    : CDialog(IDD_KALVEX_DIALOG, parent),
      m_dHeight(0.0),
      m_dTime(0.0),
      m_dR(0.0),
      m_dTotalMass(0.0),
      m_dPixPerCm(0.0),
      m_hIcon(LoadIcon(IDR_MAINFRAME)),
      m_bHeightAccepted(true) {}

// The base destructor would destroy the window too, but by then WM_DESTROY no longer reaches
// this class's OnDestroy, and a run would outlive the window.
CKalvexDlg::~CKalvexDlg() {
    DestroyWindow();
}

const MessageMap& CKalvexDlg::GetMessageMap() const {
    static const MessageMap map{
        CDialog::GetMessageMap(),
        {
            OnMessage<WM_SYSCOMMAND>(&CKalvexDlg::OnSysCommand),
            OnMessage<WM_DESTROY>(&CKalvexDlg::OnDestroy),
            OnMessage<WM_ENDSESSION>(&CKalvexDlg::OnEndSession),
            OnMessage<WM_PAINT>(&CKalvexDlg::OnPaint),
            OnMessage<WM_QUERYDRAGICON>(&CKalvexDlg::OnQueryDragIcon),
            OnCommand(BN_CLICKED, IDC_START, &CKalvexDlg::OnStart),
            OnCommand(EN_UPDATE, IDC_HEIGHT, &CKalvexDlg::OnUpdateHeight),
            OnCommand(BN_CLICKED, IDC_STOP, &CKalvexDlg::OnStop),
            OnCommand(EN_CHANGE, IDC_HEIGHT, &CKalvexDlg::OnChangeHeight),
            OnMessage<WM_HSCROLL>(&CKalvexDlg::OnHScroll),
            OnCommand(BN_CLICKED, IDC_CARGO20, &CKalvexDlg::OnCargo20),
            OnCommand(BN_CLICKED, IDC_CARGO30, &CKalvexDlg::OnCargo30),
            OnCommand(BN_CLICKED, IDC_CARGO40, &CKalvexDlg::OnCargo40),
            OnCommand(BN_CLICKED, IDC_CARGO50, &CKalvexDlg::OnCargo50),
            OnCommand(BN_CLICKED, IDC_CARGO60, &CKalvexDlg::OnCargo60),
            OnCommand(BN_CLICKED, IDC_BIG_PULLEY, &CKalvexDlg::OnBigPulley),
            OnCommand(BN_CLICKED, IDC_SMALL_PULLEY, &CKalvexDlg::OnSmallPulley),
            OnCommand(BN_CLICKED, IDC_NEW_EXPERIMENT, &CKalvexDlg::OnNewExperiment),
        },
    };
    return map;
}

void CKalvexDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SLIDER, m_slider);
    DDX_Text(pDX, IDC_HEIGHT, m_dHeight);
    DDV_MinMaxDouble(pDX, m_dHeight, CDevice::kMinHeightCm, CDevice::kMaxHeightCm);
    if (pDX->m_bSaveAndValidate) {
        m_bHeightAccepted = !pDX->HasFailed();
    }
    DDX_Text(pDX, IDC_TIME, m_dTime);
    DDX_Text(pDX, IDC_RADIUS, m_dR);
    DDX_Text(pDX, IDC_MASS, m_dTotalMass);
}

BOOL CKalvexDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_journal.Attach(*this);
    AppendAboutEntry();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    // The position is left alone: the thumb starts at the low end, R = 0.05 m, the apparatus's.
    m_slider.SetRangeMin(CDevice::kMinRadiusPosition, FALSE);
    m_slider.SetRangeMax(CDevice::kMaxRadiusPosition, FALSE);
    CRect client;
    GetClientRect(&client);
    m_dPixPerCm = static_cast<double>(client.Width() / kCentimetresPerWidth);
    g_hMutex = CreateMutexA(nullptr, FALSE, nullptr);
    SetClientAccessibleName(TranslateToUtf8("CKalvexDlg", kPictureName));
    SetClientToolTip(TranslateToUtf8("CKalvexDlg", kPictureToolTip));
    const CMutexLock lock(g_hMutex);
    g_device.Layout(client);
    m_journal.NoteSetUp(g_device);
    DescribeSetUpToReaders();
    return TRUE;
}

void CKalvexDlg::DescribeSetUpToReaders() {
    m_strSetUpWords = DescribeSetUp(g_device, m_dHeight);
    DescribeToReaders();
}

void CKalvexDlg::DescribeToReaders() {
    SetClientAccessibleDescription(
        DescribeApparatus(m_strSetUpWords, DescribeRun(g_bRunning == 1, m_dTime)));
}

void CKalvexDlg::AppendAboutEntry() {
    CMenu* systemMenu = GetSystemMenu(FALSE);
    if (systemMenu == nullptr) {
        return;
    }
    const std::string aboutMenu = LoadString(IDS_ABOUTBOX);
    if (!aboutMenu.empty()) {
        systemMenu->AppendMenu(MF_SEPARATOR);
        systemMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, aboutMenu);
    }
}

void CKalvexDlg::OnSysCommand(UINT id, LPARAM parameter) {
    if (m_journal.OnSysCommand(id)) {
        return;
    }
    if ((id & 0xFFF0u) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    } else {
        CDialog::OnSysCommand(id, parameter);
    }
}

// A close on request may come while the question is open: that closes the question unanswered,
// and the laboratory closes all the same.
bool CKalvexDlg::MayClose() {
    return AfxIsClosingOnRequest() || m_journal.MayEnd() || AfxIsClosingOnRequest();
}

// The question comes only for an end that would happen: after the fields' exchange.
void CKalvexDlg::OnOK() {
    if (UpdateData(TRUE) && MayClose()) {
        CDialog::OnOK();
    }
}

void CKalvexDlg::OnCancel() {
    if (MayClose()) {
        CDialog::OnCancel();
    }
}

// The run must end before the window's client image and, at program exit, g_device go.
void CKalvexDlg::OnDestroy() {
    WinHelp(0, HELP_QUIT);
    StopAnimation();
    m_journal.OnProgramEnd();
    CDialog::OnDestroy();
}

void CKalvexDlg::OnEndSession(BOOL ending) {
    if (ending) {
        StopAnimation();
        m_journal.OnProgramEnd();
    }
}

void CKalvexDlg::OnPaint() {
    if (IsIconic()) {
        PaintIcon();
    } else {
        PaintApparatus();
    }
}

void CKalvexDlg::PaintIcon() {
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    const int cxIcon = GetSystemMetrics(SM_CXICON);
    const int cyIcon = GetSystemMetrics(SM_CYICON);
    CRect client;
    GetClientRect(&client);
    const int x = (client.Width() - cxIcon + 1) / 2;
    const int y = (client.Height() - cyIcon + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

// Also during a run: the picture is the model's current state, taken under the lock.
void CKalvexDlg::PaintApparatus() {
    CPaintDC dc(this);
    CPen drawingPen(PS_SOLID, kPenWidth, kDrawingPenColor);
    const CMutexLock lock(g_hMutex);
    CPen* keptPen = dc.SelectObject(&drawingPen);
    g_device.Draw(&dc);
    dc.SelectObject(keptPen);
}

HICON CKalvexDlg::OnQueryDragIcon() {
    return m_hIcon;
}

// Ignored during a run, so that one worker at most animates the apparatus. A worker that is
// still finishing its last frame after STOP is waited for first (it needs the lock, which the
// user-interface thread does not hold here).
void CKalvexDlg::OnStart() {
    if (g_bRunning == 1) {
        return;
    }
    AfxWaitForThreads();
    g_nElapsed = 0;
    m_dTime = static_cast<double>(g_nElapsed);
    UpdateData(FALSE);
    g_bRunning = 1;
    AfxBeginThread(AnimationThreadProc, GetSafeHwnd());
    m_journal.GetJournal().OnStart();
    DescribeToReaders();
}

// The worker finishes the frame in progress on its own; its +10 ms may come after the read. The
// journal gets a row only for a STOP that ended a run, with the time shown and the set-up and
// mass that the handlers noted under the lock, so STOP takes no lock.
void CKalvexDlg::OnStop() {
    const bool ended = g_bRunning == 1;
    g_bRunning = 0;
    const int elapsed = g_nElapsed;
    m_dTime = static_cast<double>(elapsed) * 0.001;
    UpdateData(FALSE);
    if (ended) {
        m_journal.OnStop({.heightCm = m_dHeight,
                          .heightAccepted = m_bHeightAccepted,
                          .time = m_dTime,
                          .elapsedMs = elapsed});
    }
    DescribeToReaders();
}

void CKalvexDlg::OnUpdateHeight() {
    MoveHeightMarker();
}

void CKalvexDlg::OnChangeHeight() {
    MoveHeightMarker();
}

// The exchange's result is not looked at: after a refusal the marker goes to what m_dHeight
// holds, the refused number after the range check, the last accepted one after a non-number.
// The fields are read before the lock is taken, so a refusal's message never shows under it.
void CKalvexDlg::MoveHeightMarker() {
    UpdateData(TRUE);
    CLockedRedraw redraw(this, kPaleErasePenColor);
    CScale& scale = g_device.GetScale();
    scale.Draw(redraw.Dc());
    const double offset = std::trunc(m_dPixPerCm * m_dHeight);
    scale.SetMarker(MarkerAt(scale, std::isnan(offset) ? 0.0 : offset));
    redraw.SelectDrawingPen();
    scale.Draw(redraw.Dc());
    redraw.RestorePen();
    DescribeSetUpToReaders();
}

// Only the thumb let go acts, and only between runs; the default handling comes last always.
void CKalvexDlg::OnHScroll(UINT code, UINT position, CWnd* source) {
    if (source == &m_slider && g_bRunning == 0 && code == TB_THUMBPOSITION) {
        MoveRodWeights(position);
    }
    CDialog::OnHScroll(code, position, source);
}

// The picture depends on the weights' pixel distance, set before the redraw; R, set after it,
// feeds the motion.
void CKalvexDlg::MoveRodWeights(UINT position) {
    {
        CLockedRedraw redraw(this, kPaleErasePenColor);
        g_device.Draw(redraw.Dc());
        const auto length = static_cast<unsigned>(g_device.GetCross().GetStick().GetLength());
        const unsigned distance = (length * position) / 200u;
        g_device.GetCross().SetWeightDistance(static_cast<int>(distance));
        redraw.SelectDrawingPen();
        g_device.Draw(redraw.Dc());
        redraw.RestorePen();
        g_device.SetRadius(static_cast<int>(position));
        m_dR = CDevice::WeightRadiusAt(static_cast<int>(position));
        m_journal.NoteSetUp(g_device);
        DescribeSetUpToReaders();
    }
    UpdateData(FALSE);
}

void CKalvexDlg::OnCargo20() {
    ToggleCargo(0);
}

void CKalvexDlg::OnCargo30() {
    ToggleCargo(1);
}

void CKalvexDlg::OnCargo40() {
    ToggleCargo(2);
}

void CKalvexDlg::OnCargo50() {
    ToggleCargo(3);
}

void CKalvexDlg::OnCargo60() {
    ToggleCargo(4);
}

// The apparatus's flag is flipped without a look at the check box: both start off and every
// click reaches this handler once. Writing the fields under the lock shows no message.
void CKalvexDlg::ToggleCargo(int index) {
    {
        CLockedRedraw redraw(this, kErasePenColor);
        g_device.Draw(redraw.Dc());
        CCargo& cargo = g_device.GetCargo()[index];
        cargo.Select(!cargo.IsSelected());
        m_dTotalMass = g_device.SumMass();
        UpdateData(FALSE);
        redraw.SelectDrawingPen();
        g_device.Draw(redraw.Dc());
        redraw.RestorePen();
        m_journal.NoteSetUp(g_device);
        DescribeSetUpToReaders();
    }
    m_journal.GetJournal().OnCargoToggled();
}

void CKalvexDlg::OnBigPulley() {
    ChoosePulley(CDevice::kBigPulley);
}

void CKalvexDlg::OnSmallPulley() {
    ChoosePulley(CDevice::kSmallPulley);
}

// During a run the radio button's mark moves, the pulley does not.
void CKalvexDlg::ChoosePulley(int pulley) {
    if (g_bRunning == 1) {
        return;
    }
    CLockedRedraw redraw(this, kErasePenColor);
    g_device.Draw(redraw.Dc());
    g_device.SetPulley(pulley);
    redraw.SelectDrawingPen();
    g_device.Draw(redraw.Dc());
    redraw.RestorePen();
    m_journal.NoteSetUp(g_device);
    DescribeSetUpToReaders();
}

// Acts during a run too: the fall starts again from rest while the time counts on.
void CKalvexDlg::OnNewExperiment() {
    {
        CLockedRedraw redraw(this, kErasePenColor);
        g_device.Draw(redraw.Dc());
        g_device.Reset();
        redraw.SelectDrawingPen();
        g_device.Draw(redraw.Dc());
        redraw.RestorePen();
    }
    m_journal.GetJournal().OnNewExperiment();
}
