#pragma once

// A small dialog for the toolkit's tests, with a message map that logs every message it gets
// as a line of text ("EN_UPDATE 1001", "WM_HSCROLL TB_THUMBPOSITION 55 from 1005 at 55"), and
// the resources it is built from.

#include <functional>
#include <string>
#include <vector>

#include "DataExchange.h"
#include "Dialog.h"
#include "MessageBox.h"
#include "SliderCtrl.h"
#include "WinApp.h"

class QLineEdit;
class QSlider;
class QAbstractButton;

// Template IDD_TEST, in template order: OK (default), Cancel, "&Help", the label "Value", the
// fields IDC_FIRST (h-like, 0 to 150) and IDC_SECOND, the slider, the check box, the group box
// with the radio buttons IDC_ONE (group start) and IDC_TWO, and "Last" (a new group).
// IDD_NO_MENU has no system-menu style and only an OK button. IDI_TEST is a two-colour icon,
// IDS_TEST a string.
constexpr UINT IDD_TEST = 500;
constexpr UINT IDD_NO_MENU = 501;
constexpr UINT IDD_MISSING = 599;
constexpr UINT IDI_TEST = 128;
constexpr UINT IDS_TEST = 101;
constexpr UINT IDS_EMPTY = 102;
constexpr int IDC_FIRST = 1001;
constexpr int IDC_SECOND = 1002;
constexpr int IDC_TRACK = 1005;
constexpr int IDC_CHECK = 1007;
constexpr int IDC_ONE = 1013;
constexpr int IDC_TWO = 1014;
constexpr int IDC_LAST = 1015;
constexpr double kFirstMin = 0.0;
constexpr double kFirstMax = 150.0;

const ResourceTable& TestResources();

class CTestDialog : public CDialog {
public:
    explicit CTestDialog(UINT templateId = IDD_TEST) : CDialog(templateId) {}

    const MessageMap& GetMessageMap() const override;

    // The messages the handlers got, in order.
    std::vector<std::string> m_log;
    // Runs after each handler has logged its message.
    std::function<void(const std::string& line)> m_afterHandler;

    double m_dFirst = 0.0;
    double m_dSecond = 0.0;
    CSliderCtrl m_slider;

    QLineEdit* Edit(int id) const;
    QSlider* Slider() const;
    QAbstractButton* Button(int id) const;

    void ClearLog() { m_log.clear(); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void Log(const std::string& line);
    void OnUpdateFirst();
    void OnChangeFirst();
    void OnUpdateSecond();
    void OnChangeSecond();
    void OnCheck();
    void OnOne();
    void OnTwo();
    void OnLast();
    void OnSysCommand(UINT id, LPARAM parameter);
    void OnHScroll(UINT code, UINT position, CWnd* source);
    void OnPaint();
    void OnDestroy();
    HICON OnQueryDragIcon();
};

// An application object that handles ID_HELP with the toolkit's default handler, as the
// laboratory's does; it counts nothing, the message box tells.
class CHelpApp : public CWinApp {
public:
    explicit CHelpApp(const char* name = "kalvex") : CWinApp(name) {}
    const MessageMap& GetMessageMap() const override;
};
