#include "Wnd.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QSignalBlocker>
#include <QWidget>
#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "ClientImage.h"
#include "DataExchange.h"
#include "IconImage.h"
#include "Menu.h"
#include "PaintDC.h"

namespace {

// Handles of live windows and the objects that stand for them. Guarded by its mutex, because a
// worker looks its window up by handle.
struct HandleTable {
    std::mutex mutex;
    std::unordered_map<HWND, CWnd*> windows;
};

HandleTable& Handles() {
    static HandleTable table;
    return table;
}

class ExchangeScope {
public:
    explicit ExchangeScope(int& depth) : m_depth(depth) { ++m_depth; }
    ExchangeScope(const ExchangeScope&) = delete;
    ExchangeScope& operator=(const ExchangeScope&) = delete;
    ~ExchangeScope() { --m_depth; }

private:
    int& m_depth;
};

QString TextOf(const QWidget& widget) {
    if (auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        return edit->text();
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return button->text();
    }
    if (auto* label = qobject_cast<const QLabel*>(&widget)) {
        return label->text();
    }
    if (auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        return group->title();
    }
    return widget.windowTitle();
}

void SetTextOf(QWidget& widget, const QString& text) {
    const QSignalBlocker blocker(&widget);
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        edit->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
        label->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
        group->setTitle(text);
    } else {
        widget.setWindowTitle(text);
    }
}

}  // namespace

CWnd::CWnd() = default;

CWnd::~CWnd() {
    DetachControls();
    Detach();
}

CWnd* CWnd::FromHandle(HWND hWnd) {
    HandleTable& table = Handles();
    const std::lock_guard lock(table.mutex);
    const auto found = table.windows.find(hWnd);
    return found == table.windows.end() ? nullptr : found->second;
}

HWND CWnd::GetSafeHwnd() const {
    return m_hWnd;
}

HWND CWnd::HandleOf(const QWidget* widget) {
    return reinterpret_cast<HWND>(const_cast<QWidget*>(widget));
}

void CWnd::Attach(QWidget* widget, CWnd* parent, int id) {
    Detach();
    m_pWidget = widget;
    m_hWnd = HandleOf(widget);
    m_pParent = parent;
    m_nID = id;
    HandleTable& table = Handles();
    const std::lock_guard lock(table.mutex);
    table.windows[m_hWnd] = this;
}

void CWnd::Detach() {
    if (m_hWnd == nullptr) {
        return;
    }
    {
        HandleTable& table = Handles();
        const std::lock_guard lock(table.mutex);
        const auto found = table.windows.find(m_hWnd);
        if (found != table.windows.end() && found->second == this) {
            table.windows.erase(found);
        }
    }
    m_hWnd = nullptr;
    m_pWidget = nullptr;
    m_pParent = nullptr;
}

void CWnd::AddControl(int id, QWidget* widget) {
    auto wrapper = std::make_unique<CWnd>();
    wrapper->Attach(widget, this, id);
    m_controls.push_back(Control{id, widget, std::move(wrapper)});
}

void CWnd::DetachControls() {
    for (Control& control : m_controls) {
        CWnd* bound = FromHandle(HandleOf(control.widget));
        if (bound != nullptr && bound != control.wrapper.get()) {
            bound->Detach();
        }
    }
    m_controls.clear();
}

CWnd* CWnd::GetDlgItem(int id) const {
    for (const Control& control : m_controls) {
        if (control.id == id) {
            CWnd* bound = FromHandle(HandleOf(control.widget));
            return bound != nullptr ? bound : control.wrapper.get();
        }
    }
    return nullptr;
}

void CWnd::GetClientRect(CRect* rect) const {
    *rect = m_pWidget == nullptr ? CRect() : CRect(0, 0, m_pWidget->width(), m_pWidget->height());
}

CMenu* CWnd::GetSystemMenu(BOOL revert) {
    if (!m_bHasSystemMenu || m_pWidget == nullptr) {
        return nullptr;
    }
    if (m_pSystemMenu == nullptr || revert) {
        m_pSystemMenu = std::make_unique<CMenu>();
        m_pSystemMenu->AppendMenu(MF_STRING, SC_CLOSE,
                                  QCoreApplication::translate("CWnd", "&Close").toStdString());
    }
    return revert ? nullptr : m_pSystemMenu.get();
}

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon) {
    HICON& slot = bigIcon ? m_hIconBig : m_hIconSmall;
    HICON previous = std::exchange(slot, icon);
    ApplyIcons();
    return previous;
}

HICON CWnd::GetIcon(BOOL bigIcon) const {
    return bigIcon ? m_hIconBig : m_hIconSmall;
}

void CWnd::ApplyIcons() {
    if (m_pWidget == nullptr) {
        return;
    }
    // Each slot gives its own images, also when one handle fills both: the small icon its 16
    // pixels, the big one its 32 and the sizes drawn above them. The window system takes every
    // size the icon has (on X, all of them into _NET_WM_ICON) and picks one for each place.
    QIcon icon;
    if (m_hIconSmall != nullptr) {
        icon.addPixmap(QPixmap::fromImage(m_hIconSmall->small));
    }
    if (m_hIconBig != nullptr) {
        icon.addPixmap(QPixmap::fromImage(m_hIconBig->large));
        for (const QImage& image : m_hIconBig->drawn) {
            icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    m_pWidget->setWindowIcon(icon);
}

BOOL CWnd::ShowWindow(int command) {
    if (m_pWidget == nullptr) {
        return FALSE;
    }
    const BOOL wasVisible = IsWindowVisible();
    switch (command) {
        case SW_HIDE:
            m_pWidget->hide();
            break;
        case SW_MINIMIZE:
        case SW_SHOWMINIMIZED:
            m_pWidget->showMinimized();
            break;
        case SW_RESTORE:
        case SW_SHOWNORMAL:
            m_pWidget->showNormal();
            break;
        default:
            m_pWidget->show();
            break;
    }
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const {
    return m_pWidget != nullptr && m_pWidget->isVisible() ? TRUE : FALSE;
}

BOOL CWnd::IsIconic() const {
    return m_pWidget != nullptr && m_pWidget->isMinimized() ? TRUE : FALSE;
}

BOOL CWnd::SetForegroundWindow() {
    if (m_pWidget == nullptr || !m_pWidget->isVisible()) {
        return FALSE;
    }
    QWidget* window = m_pWidget->window();
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr) {
        window = modal;
    }
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
    return TRUE;
}

void CWnd::SetFocus() {
    if (m_pWidget != nullptr) {
        m_pWidget->setFocus(Qt::OtherFocusReason);
    }
}

std::string CWnd::GetWindowText() const {
    return m_pWidget == nullptr ? std::string() : TextOf(*m_pWidget).toStdString();
}

void CWnd::SetWindowText(std::string_view text) {
    if (m_pWidget != nullptr) {
        SetTextOf(*m_pWidget, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        return OnCommandMessage(wParam, lParam);
    }
    if (const MessageMapEntry* entry = FindEntry(message)) {
        return Invoke(*entry, wParam, lParam);
    }
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::OnCommandMessage(WPARAM wParam, LPARAM lParam) {
    if (OnCmdMsg(LOWORD(wParam), HIWORD(wParam))) {
        return 0;
    }
    return DefWindowProc(WM_COMMAND, wParam, lParam);
}

void CWnd::Invalidate(BOOL erase) {
    CRect client;
    GetClientRect(&client);
    InvalidateRect(client, erase);
}

void CWnd::InvalidateRect(const CRect& rect,
                          BOOL /*erase: the paint surface always clears what was lost*/) {
    if (m_pWidget == nullptr) {
        return;
    }
    const CRect lost(std::max(rect.left, 0), std::max(rect.top, 0),
                     std::min(rect.right, m_pWidget->width()),
                     std::min(rect.bottom, m_pWidget->height()));
    if (lost.Width() <= 0 || lost.Height() <= 0) {
        return;
    }
    m_updateRegion.push_back(lost);
    PostPaint();
}

std::vector<CRect> CWnd::TakeUpdateRegion() {
    return std::exchange(m_updateRegion, {});
}

void CWnd::PostPaint() {
    if (m_bPaintPending) {
        return;
    }
    m_bPaintPending = true;
    QMetaObject::invokeMethod(
        m_pWidget,
        [this] {
            m_bPaintPending = false;
            SendMessage(WM_PAINT);
        },
        Qt::QueuedConnection);
}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    const ExchangeScope scope(m_nExchangeDepth);
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return exchange.HasFailed() ? FALSE : TRUE;
}

void CWnd::NotifyFromControl(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsExchangingData()) {
        SendMessage(message, wParam, lParam);
    }
}

BOOL CWnd::WinHelp(DWORD_PTR /*data*/, UINT /*command*/) {
    return TRUE;
}

BOOL CWnd::DestroyWindow() {
    if (m_hWnd == nullptr) {
        return FALSE;
    }
    SendMessage(WM_DESTROY);
    DetachControls();
    m_pSystemMenu.reset();
    m_bPaintPending = false;  // a queued WM_PAINT goes with the widget
    m_updateRegion.clear();
    Detach();
    PostNcDestroy();
    m_pClientImage.reset();
    return TRUE;
}

void CWnd::PostNcDestroy() {}

void CWnd::SetClientImage(std::unique_ptr<CClientImage> image) {
    m_pClientImage = std::move(image);
}

void CWnd::DoDataExchange(CDataExchange* /*pDX: a plain window exchanges nothing*/) {}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0u) == SC_CLOSE) {
        DestroyWindow();
    } else if (message == WM_PAINT && m_pClientImage != nullptr) {
        const CPaintDC erase(this);
    }
    return 0;
}

void CWnd::OnSysCommand(UINT id, LPARAM parameter) {
    DefWindowProc(WM_SYSCOMMAND, id, parameter);
}

void CWnd::OnDestroy() {
    DefWindowProc(WM_DESTROY, 0, 0);
}

void CWnd::OnPaint() {
    DefWindowProc(WM_PAINT, 0, 0);
}

void CWnd::OnHScroll(UINT code, UINT position, CWnd* source) {
    const HWND handle = source != nullptr ? source->GetSafeHwnd() : nullptr;
    DefWindowProc(WM_HSCROLL, MAKEWPARAM(code, position), reinterpret_cast<LPARAM>(handle));
}

HICON CWnd::OnQueryDragIcon() {
    return reinterpret_cast<HICON>(DefWindowProc(WM_QUERYDRAGICON, 0, 0));
}
