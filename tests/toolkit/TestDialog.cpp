#include "TestDialog.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSlider>
#include <array>

#include "MessageBox.h"
#include "PaintDC.h"
#include "ResourceLoad.h"

namespace {

constexpr unsigned kStatic = WS_VISIBLE;
constexpr unsigned kTab = WS_VISIBLE | WS_TABSTOP;
constexpr unsigned kEdit = kTab | WS_BORDER | ES_AUTOHSCROLL;
constexpr unsigned kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

using K = ControlKind;

constexpr DialogItem kTestItems[] = {
    {K::DefPushButton, IDOK, "OK", 140, 7, 50, 14, kTab},
    {K::PushButton, IDCANCEL, "Cancel", 140, 24, 50, 14, kTab},
    {K::PushButton, static_cast<int>(ID_HELP), "&Help", 140, 41, 50, 14, kTab},
    {K::Label, -1, "Value", 10, 8, 40, 8, kStatic},
    {K::Edit, IDC_FIRST, "", 10, 18, 50, 14, kEdit},
    {K::Edit, IDC_SECOND, "", 70, 18, 50, 14, kEdit},
    {K::Slider, IDC_TRACK, "", 10, 40, 100, 15, kTab | TBS_NOTICKS | TBS_BOTH},
    {K::CheckBox, IDC_CHECK, "Check", 10, 60, 50, 10, kTab},
    {K::GroupBox, -1, "Group", 70, 58, 60, 40, kStatic},
    {K::RadioButton, IDC_ONE, "One", 75, 68, 40, 10, kStatic | WS_GROUP},
    {K::RadioButton, IDC_TWO, "Two", 75, 80, 40, 10, kStatic},
    {K::PushButton, IDC_LAST, "Last", 140, 80, 50, 14, kTab | WS_GROUP},
};

constexpr DialogItem kNoMenuItems[] = {
    {K::DefPushButton, IDOK, "OK", 10, 10, 50, 14, kTab},
};

constexpr DialogTemplate kDialogs[] = {
    {static_cast<int>(IDD_TEST), "Test dialog", 200, 120, "MS Sans Serif", 8, kDialogStyle, 0,
     kTestItems},
    {static_cast<int>(IDD_NO_MENU), "No menu", 100, 40, "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
     0, kNoMenuItems},
};

constexpr StringResource kStrings[] = {
    {static_cast<int>(IDS_TEST), "&About Test..."},
    {static_cast<int>(IDS_EMPTY), ""},
};

constexpr const char* kRow32 = "00000000000000001111111111111111";
constexpr const char* kRow16 = "0000000011111111";
constexpr std::array<const char*, 32> kRows32 = {
    kRow32, kRow32, kRow32, kRow32, kRow32, kRow32, kRow32, kRow32, kRow32, kRow32, kRow32,
    kRow32, kRow32, kRow32, kRow32, kRow32, kRow32, kRow32, kRow32, kRow32, kRow32, kRow32,
    kRow32, kRow32, kRow32, kRow32, kRow32, kRow32, kRow32, kRow32, kRow32, kRow32,
};
constexpr std::array<const char*, 16> kRows16 = {
    kRow16, kRow16, kRow16, kRow16, kRow16, kRow16, kRow16, kRow16,
    kRow16, kRow16, kRow16, kRow16, kRow16, kRow16, kRow16, kRow16,
};

constexpr IconResource kIcons[] = {
    {static_cast<int>(IDI_TEST), {RGB(255, 0, 0), RGB(0, 0, 255)}, {32, kRows32}, {16, kRows16}},
};

constexpr ResourceTable kTable{kDialogs, kStrings, kIcons, {{1, 0, 0, 0}, {1, 0, 0, 0}, "Test"}};

std::string CodeName(UINT code) {
    static constexpr std::array<const char*, 9> kNames = {
        "TB_LINEUP",     "TB_LINEDOWN", "TB_PAGEUP", "TB_PAGEDOWN", "TB_THUMBPOSITION",
        "TB_THUMBTRACK", "TB_TOP",      "TB_BOTTOM", "TB_ENDTRACK",
    };
    return code < kNames.size() ? kNames[code] : std::to_string(code);
}

std::string CommandName(UINT id) {
    return id == SC_CLOSE ? "SC_CLOSE" : std::to_string(id);
}

}  // namespace

const ResourceTable& TestResources() {
    return kTable;
}

const MessageMap& CTestDialog::GetMessageMap() const {
    static const MessageMap map{
        CDialog::GetMessageMap(),
        {
            OnMessage<WM_SYSCOMMAND>(&CTestDialog::OnSysCommand),
            OnMessage<WM_DESTROY>(&CTestDialog::OnDestroy),
            OnMessage<WM_PAINT>(&CTestDialog::OnPaint),
            OnMessage<WM_QUERYDRAGICON>(&CTestDialog::OnQueryDragIcon),
            OnMessage<WM_HSCROLL>(&CTestDialog::OnHScroll),
            OnCommand(EN_UPDATE, IDC_FIRST, &CTestDialog::OnUpdateFirst),
            OnCommand(EN_CHANGE, IDC_FIRST, &CTestDialog::OnChangeFirst),
            OnCommand(EN_UPDATE, IDC_SECOND, &CTestDialog::OnUpdateSecond),
            OnCommand(EN_CHANGE, IDC_SECOND, &CTestDialog::OnChangeSecond),
            OnCommand(BN_CLICKED, IDC_CHECK, &CTestDialog::OnCheck),
            OnCommand(BN_CLICKED, IDC_ONE, &CTestDialog::OnOne),
            OnCommand(BN_CLICKED, IDC_TWO, &CTestDialog::OnTwo),
            OnCommand(BN_CLICKED, IDC_LAST, &CTestDialog::OnLast),
        },
    };
    return map;
}

QLineEdit* CTestDialog::Edit(int id) const {
    return qobject_cast<QLineEdit*>(GetDlgItem(id)->GetWidget());
}

QSlider* CTestDialog::Slider() const {
    return qobject_cast<QSlider*>(GetDlgItem(IDC_TRACK)->GetWidget());
}

QAbstractButton* CTestDialog::Button(int id) const {
    return qobject_cast<QAbstractButton*>(GetDlgItem(id)->GetWidget());
}

void CTestDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TRACK, m_slider);
    DDX_Text(pDX, IDC_FIRST, m_dFirst);
    DDV_MinMaxDouble(pDX, m_dFirst, kFirstMin, kFirstMax);
    DDX_Text(pDX, IDC_SECOND, m_dSecond);
}

void CTestDialog::Log(const std::string& line) {
    m_log.push_back(line);
    if (m_afterHandler) {
        m_afterHandler(line);
    }
}

void CTestDialog::OnUpdateFirst() {
    Log("EN_UPDATE 1001");
}

void CTestDialog::OnChangeFirst() {
    Log("EN_CHANGE 1001");
}

void CTestDialog::OnUpdateSecond() {
    Log("EN_UPDATE 1002");
}

void CTestDialog::OnChangeSecond() {
    Log("EN_CHANGE 1002");
}

void CTestDialog::OnCheck() {
    Log("BN_CLICKED 1007");
}

void CTestDialog::OnOne() {
    Log("BN_CLICKED 1013");
}

void CTestDialog::OnTwo() {
    Log("BN_CLICKED 1014");
}

void CTestDialog::OnLast() {
    Log("BN_CLICKED 1015");
}

void CTestDialog::OnSysCommand(UINT id, LPARAM parameter) {
    Log("WM_SYSCOMMAND " + CommandName(id));
    CDialog::OnSysCommand(id, parameter);
}

void CTestDialog::OnHScroll(UINT code, UINT position, CWnd* source) {
    const std::string from = source != nullptr ? std::to_string(source->GetDlgCtrlID()) : "none";
    Log("WM_HSCROLL " + CodeName(code) + " " + std::to_string(position) + " from " + from + " at " +
        std::to_string(m_slider.GetPos()));
    CDialog::OnHScroll(code, position, source);
}

void CTestDialog::OnPaint() {
    Log("WM_PAINT");
    const CPaintDC dc(this);
}

void CTestDialog::OnDestroy() {
    Log("WM_DESTROY");
    CDialog::OnDestroy();
}

HICON CTestDialog::OnQueryDragIcon() {
    Log("WM_QUERYDRAGICON");
    return LoadIcon(IDI_TEST);
}

const MessageMap& CHelpApp::GetMessageMap() const {
    static const MessageMap map{
        CWinApp::GetMessageMap(),
        {
            OnCommand(ID_HELP, &CWinApp::OnHelp),
        },
    };
    return map;
}
