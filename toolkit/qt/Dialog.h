#pragma once

// Dialogs built from the templates of the resource table.
//
// Implements: CDialog with its construction from a template id, DoModal and a modeless Create,
// EndDialog, OnInitDialog (the first exchange to the fields, the Help button, the focus on the
// first control), OK and Cancel with the Esc key, the close box and the window menu's Close, the
// routing of commands the dialog does not handle to the application, the WM_PAINT of the first
// show, of a client area that was lost and of the part of it that the window system exposes
// (the window uncovered), and keyboard shortcuts that send the dialog a
// message (the accelerators of the classic toolkit). User-interface thread only.
//
// Keyboard, as in the classic dialog manager: Enter presses the default button (or the push
// button that has the focus), Esc is Cancel, Tab follows the template order over the controls
// with the tab-stop style (so it skips the radio buttons, which have none).

#include <memory>
#include <string_view>
#include <vector>

#include "ResourceTable.h"
#include "Wnd.h"

class CDialogWindow;
class QButtonGroup;

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    const MessageMap& GetMessageMap() const override;

    // Builds the window, initialises it, shows it and runs until EndDialog; then destroys the
    // window (WM_DESTROY) and returns EndDialog's result, or -1 when the template is missing.
    virtual INT_PTR DoModal();
    // Builds and initialises the window without showing it or waiting (a modeless dialog, and
    // tests); FALSE when the template is missing or the window exists already.
    BOOL Create();
    // Ends the modal run with `result`; a modeless dialog is hidden.
    void EndDialog(int result);

    // The first exchange to the fields, the Help button shown when the application handles
    // ID_HELP (hidden otherwise); TRUE puts the focus on the first control with a tab stop.
    virtual BOOL OnInitDialog();

    // While the dialog's window is active, the keys `keys` (Qt's portable text: "Ctrl+J") send
    // the dialog `message` with `wParam`, as the classic accelerators turn keys into commands;
    // WM_SYSCOMMAND with a window-menu entry's id does what choosing the entry does. The
    // shortcut lasts as long as the window, so OnInitDialog is the place to add it. FALSE before
    // the window exists or for keys that name no key.
    BOOL AddShortcut(const char* keys, UINT message, WPARAM wParam);

    // Inside DoModal's run this ends the run; DoModal destroys the window afterwards.
    BOOL DestroyWindow() override;

    // The picture on the client area as a screen reader presents it (an image with `name`, and
    // `description` saying what it shows now; a change of the description is announced), and
    // the tool tip it shows under the mouse. Nothing before the window exists.
    void SetClientAccessibleName(std::string_view name);
    void SetClientAccessibleDescription(std::string_view description);
    void SetClientToolTip(std::string_view toolTip);

    // The toolkit's side: called by the dialog's window.
    void OnWindowShown();
    void OnWindowHidden();
    // The window system shows `rects` of the client area again after something lay over them;
    // they are painted anew, as the classic system's WM_PAINT does, not shown as they were.
    void OnWindowExposed(const std::vector<CRect>& rects);
    void OnCloseBox();
    void OnEscape();
    // F1: the Help command, as the dialog's Help button gives it.
    void OnHelpKey();
    void OnWindowMenu(int screenX, int screenY);

protected:
    // OK closes only after a successful UpdateData(TRUE); Cancel closes at once.
    virtual void OnOK();
    virtual void OnCancel();

    // Commands that the dialog's maps do not route go to the application.
    BOOL OnCmdMsg(UINT id, UINT code) override;
    // Close (from the window menu or the close box) is Cancel.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

private:
    bool BuildWindow();
    void BuildControls(const DialogTemplate& dialogTemplate);
    QButtonGroup* JoinRadioGroup(const DialogItem& item, QWidget* widget, QButtonGroup* group);
    void FocusFirstTabStop();
    void ShowHelpButton();
    void SetOwnerWindow();

    UINT m_nTemplateId;
    CWnd* m_pParentWnd;                        // owner of the window; nullptr: the main window
    std::unique_ptr<CDialogWindow> m_pWindow;  // the dialog's top-level widget
    QWidget* m_pClientView = nullptr;          // shows the client image; owned by m_pWindow
    std::vector<QWidget*> m_tabStops;          // in template order; owned by m_pWindow
    int m_nResult = -1;
    bool m_bEnded = false;      // EndDialog called since the window was built
    bool m_bModal = false;      // inside DoModal's run
    bool m_bClientLost = true;  // the client area has not been painted since it was lost
    // The show painted the whole area; the window system's exposure of it on the screen,
    // which follows, is that same paint shown.
    bool m_bShowExposurePending = false;
};
