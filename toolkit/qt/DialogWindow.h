#pragma once

// The top-level Qt widget of a dialog.
//
// Implements: CDialogWindow, which turns what the window system and the user do to the window
// into the dialog's messages: Esc, the close box, the window menu (a right click on the client
// area or on a control without a menu of its own, a keyboard context-menu request such as the
// Menu key where the platform makes one, and Shift+F10), F1 for help, its showing, hiding,
// minimising and restoring, and the parts of it that the window system exposes. User-interface
// thread only.

#include <QDialog>
#include <QPointer>
#include <QWindow>

class CDialog;

class CDialogWindow : public QDialog {
public:
    explicit CDialogWindow(CDialog& owner);

    // Esc: the classic dialog sends IDCANCEL, which the dialog's maps route.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The exposures of the native window, which Qt answers by showing its stored picture again.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OpenWindowMenuFromKeyboard();
    void WatchExposures();

    CDialog& m_owner;
    QPointer<QWindow> m_pWatchedWindow;  // the native window whose exposures are watched
};
