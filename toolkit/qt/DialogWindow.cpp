#include "DialogWindow.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QExposeEvent>
#include <QShortcut>
#include <QWindow>
#include <vector>

#include "Dialog.h"

CDialogWindow::CDialogWindow(CDialog& owner) : m_owner(owner) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    connect(shortcut, &QShortcut::activated, this, [this] { OpenWindowMenuFromKeyboard(); });
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { m_owner.OnHelpKey(); });
}

void CDialogWindow::reject() {
    m_owner.OnEscape();
}

void CDialogWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    WatchExposures();
    m_owner.OnWindowShown();
}

// The native window exists from the first show on; Qt may make a new one later.
void CDialogWindow::WatchExposures() {
    QWindow* window = windowHandle();
    if (window != nullptr && window != m_pWatchedWindow) {
        window->installEventFilter(this);
        m_pWatchedWindow = window;
    }
}

bool CDialogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        // Qt 6 keeps the exposed region for its own paint events only; a widget that paints
        // from an image of its own has nothing else that says which part came back.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        const QRegion& exposed = static_cast<QExposeEvent*>(event)->region();
        QT_WARNING_POP
        std::vector<CRect> rects;
        for (const QRect& rect : exposed) {
            rects.emplace_back(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
        }
        m_owner.OnWindowExposed(rects);
    }
    return QDialog::eventFilter(watched, event);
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
