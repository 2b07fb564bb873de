#include "DialogWindow.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QShortcut>

#include "Dialog.h"

CDialogWindow::CDialogWindow(CDialog& owner) : m_owner(owner) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    connect(shortcut, &QShortcut::activated, this, [this] { OpenWindowMenuFromKeyboard(); });
}

void CDialogWindow::reject() {
    m_owner.OnEscape();
}

void CDialogWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_owner.OnWindowShown();
}

void CDialogWindow::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    m_owner.OnWindowHidden();
}

void CDialogWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) {
        return;
    }
    if (isMinimized()) {
        m_owner.OnWindowHidden();
    } else {
        m_owner.OnWindowShown();
    }
}

// The close box asks; the dialog's handling of SC_CLOSE decides (and hides the window itself
// when it ends the dialog), so Qt must not close it here.
void CDialogWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    m_owner.OnCloseBox();
}

void CDialogWindow::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    if (event->reason() == QContextMenuEvent::Mouse) {
        m_owner.OnWindowMenu(event->globalPos().x(), event->globalPos().y());
    } else {
        OpenWindowMenuFromKeyboard();
    }
}

// From the keyboard the classic window menu opens at the top-left corner of the client area.
void CDialogWindow::OpenWindowMenuFromKeyboard() {
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    m_owner.OnWindowMenu(corner.x(), corner.y());
}
