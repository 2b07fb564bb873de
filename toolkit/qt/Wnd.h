#pragma once

// A window: the dialog, or one of the controls it holds, over the Qt widget that shows it.
//
// Implements: window handles and FromHandle, the dialog's controls by id, the client rectangle,
// the window menu (GetSystemMenu), icons, ShowWindow, IsIconic and SetForegroundWindow, window
// text and focus, SendMessage with the routing of messages to the message maps and the default
// window procedure, Invalidate and InvalidateRect with the update region, UpdateData and
// DoDataExchange, WinHelp, and the window's persistent client-area image on which the drawing
// surfaces draw.
//
// Threads: FromHandle and GetSafeHwnd may be called from any thread (the handle table has a
// lock of its own), and so may GetClientImage, whose image guards itself; a worker that draws on
// a window must have finished before the window is destroyed. Everything else is for the
// user-interface thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CmdTarget.h"
#include "Rect.h"

class QWidget;
class CClientImage;
class CDataExchange;
class CMenu;

// A window's handle: an opaque pointer, never dereferenced, that FromHandle maps to its window.
struct CWindowHandleTag;
using HWND = CWindowHandleTag*;

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_RESTORE = 9;

class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;

    // The window object of a handle, or nullptr once the window is gone. For a control that a
    // DDX_Control bound, the bound object (a CSliderCtrl, say).
    static CWnd* FromHandle(HWND hWnd);
    // The handle, or nullptr before the window exists and after it was destroyed.
    HWND GetSafeHwnd() const;

    // The control with id `id` among this window's controls, or nullptr.
    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const { return m_nID; }
    CWnd* GetParent() const { return m_pParent; }

    // The client area in pixels: origin (0, 0), right and bottom the width and the height.
    void GetClientRect(CRect* rect) const;

    // The window menu: "&Close", then what was appended; nullptr when the window has none (no
    // system-menu style). `revert` TRUE puts it back to "&Close" alone and returns nullptr.
    CMenu* GetSystemMenu(BOOL revert);

    // Sets the big (title bar, task switcher) or the small icon; returns the previous one.
    HICON SetIcon(HICON icon, BOOL bigIcon);
    HICON GetIcon(BOOL bigIcon) const;

    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const;
    // Brings the window to the front, restored, with the input focus; where a modal window of
    // the program is open (a message box), that one, as it is what takes the input, the way the
    // classic call activates the last active popup. FALSE while the window is not shown.
    BOOL SetForegroundWindow();
    void SetFocus();

    std::string GetWindowText() const;
    // Replaces the text; the program's write fires no notification of the control.
    void SetWindowText(std::string_view text);

    // Delivers the message to this window's message maps, then to the default handling.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // The client area counts as lost: WM_PAINT follows once the current handler has returned.
    void Invalidate(BOOL erase = TRUE);
    // Only `rect` of the client area counts as lost; WM_PAINT follows as for Invalidate, and its
    // paint surface clears and draws only what was lost.
    void InvalidateRect(const CRect& rect, BOOL erase = TRUE);
    // For the paint surface: the part of the client area lost since the last paint, which then
    // counts as painted. Empty when nothing was lost; a WM_PAINT that the program sent itself,
    // without a loss, paints the whole area.
    std::vector<CRect> TakeUpdateRegion();

    // TRUE: fields to members, validated; FALSE: members to fields. FALSE after a refusal.
    // While it runs, notifications from this window's controls are dropped.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    bool IsExchangingData() const { return m_nExchangeDepth > 0; }

    // The classic toolkit's help engine, which the program does not use: its help is the
    // handbook's window (HelpWindow.h, through the application's OnHelp). So no command has
    // anything to end or to show here; HELP_QUIT in particular has nothing to shut down.
    BOOL WinHelp(DWORD_PTR data, UINT command);

    virtual BOOL DestroyWindow();

    // The toolkit's side: the widget, the image the surfaces draw on (nullptr for a control),
    // and the binding of an object to an existing widget.
    QWidget* GetWidget() const { return m_pWidget; }
    CClientImage* GetClientImage() const { return m_pClientImage.get(); }
    static HWND HandleOf(const QWidget* widget);
    void Attach(QWidget* widget, CWnd* parent, int id);
    void Detach();

    // A notification from one of this window's controls: dropped while data are exchanged.
    void NotifyFromControl(UINT message, WPARAM wParam, LPARAM lParam);

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    // What a message does when no map routes it, or when a handler asks for the default.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Default handlers, for the handlers of derived classes to end with.
    void OnSysCommand(UINT id, LPARAM parameter);
    void OnDestroy();
    void OnPaint();
    void OnHScroll(UINT code, UINT position, CWnd* source);
    HICON OnQueryDragIcon();

    // After WM_DESTROY, once the handles are gone: a window that owns its widgets deletes them
    // here, before the client image goes.
    virtual void PostNcDestroy();

    // For derived windows that build their own widgets.
    void AddControl(int id, QWidget* widget);
    void SetHasSystemMenu(bool hasMenu) { m_bHasSystemMenu = hasMenu; }
    void SetClientImage(std::unique_ptr<CClientImage> image);
    void DetachControls();

private:
    struct Control {
        int id;
        QWidget* widget;
        std::unique_ptr<CWnd> wrapper;  // the window object until a DDX_Control binds another
    };

    LRESULT OnCommandMessage(WPARAM wParam, LPARAM lParam);
    void ApplyIcons();
    void PostPaint();

    QWidget* m_pWidget = nullptr;  // not owned: the dialog owns its window, the window its controls
    HWND m_hWnd = nullptr;
    CWnd* m_pParent = nullptr;  // the dialog, for a control
    int m_nID = 0;              // control id, for a control
    std::vector<Control> m_controls;
    bool m_bHasSystemMenu = false;
    std::unique_ptr<CMenu> m_pSystemMenu;  // made at the first GetSystemMenu
    std::unique_ptr<CClientImage> m_pClientImage;
    HICON m_hIconBig = nullptr;
    HICON m_hIconSmall = nullptr;
    int m_nExchangeDepth = 0;           // UpdateData calls in progress
    bool m_bPaintPending = false;       // an Invalidate's WM_PAINT is queued
    std::vector<CRect> m_updateRegion;  // lost since the last paint, within the client area
};
