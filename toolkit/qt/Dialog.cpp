#include "Dialog.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QFont>
#include <QPalette>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>
#include <QWindow>
#include <utility>

#include "ClientImage.h"
#include "ClientView.h"
#include "ControlFactory.h"
#include "DialogWindow.h"
#include "Menu.h"
#include "MessageBox.h"
#include "PaintDC.h"
#include "ResourceLoad.h"
#include "Translations.h"
#include "WinApp.h"

namespace {

// The templates ask for 8-point "MS Sans Serif", which Linux desktops lack. The stand-in was
// chosen for the templates' boxes: at 10 pixels every text of the laboratory's dialogs fits the
// box its template gives it, with room in the 13-pixel line of the classic font, where the
// desktop's default DejaVu Sans cuts several labels. The dialog tests measure each text.
constexpr const char* kDialogFontFamily = "DejaVu Sans Condensed";
constexpr int kDialogFontPixels = 10;

QFont DialogFont() {
    QFont font(kDialogFontFamily);
    font.setPixelSize(kDialogFontPixels);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QColor ToQColor(COLORREF color) {
    return {GetRValue(color), GetGValue(color), GetBValue(color)};
}

// The client view is the dialog's picture: a screen reader presents it as an image, not as the
// unnamed filler that a plain widget is.
QAccessibleInterface* ClientViewAccessible(const QString& /*className*/, QObject* object) {
    auto* view = dynamic_cast<CClientView*>(object);
    return view != nullptr ? new QAccessibleWidget(view, QAccessible::Graphic) : nullptr;
}

void InstallClientViewAccessible() {
    static const bool installed = [] {
        QAccessible::installFactory(&ClientViewAccessible);
        return true;
    }();
    static_cast<void>(installed);
}

// The classic dialog has a fixed light background, so its controls need colours that read on
// it whatever the desktop's palette is (a dark one would give them light text): every role comes
// from the dialog style's own light palette, and the background is the classic one.
QPalette DialogPalette() {
    QPalette palette = QApplication::style()->standardPalette();
    palette.setColor(QPalette::Window, ToQColor(kDialogBackground));
    return palette;
}

// A fixed-size dialog frame with a title; the close box and the window menu come with the
// system-menu style. No minimise or maximise box.
Qt::WindowFlags WindowFlagsOf(const DialogTemplate& dialogTemplate) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if ((dialogTemplate.style & WS_SYSMENU) != 0) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    return flags;
}

}  // namespace

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nTemplateId(templateId), m_pParentWnd(parent) {}

// A destructor calls no override: this is the dialog's own DestroyWindow, said so, as the derived
// part is gone by now.
CDialog::~CDialog() {
    CDialog::DestroyWindow();
}

const MessageMap& CDialog::GetMessageMap() const {
    static const MessageMap map{
        CWnd::GetMessageMap(),
        {
            OnCommand(IDOK, &CDialog::OnOK),
            OnCommand(IDCANCEL, &CDialog::OnCancel),
        },
    };
    return map;
}

INT_PTR CDialog::DoModal() {
    if (!Create()) {
        return -1;
    }
    m_bModal = true;
    if (!m_bEnded) {
        m_pWindow->exec();
    }
    m_bModal = false;
    DestroyWindow();
    return m_nResult;
}

BOOL CDialog::Create() {
    if (GetSafeHwnd() != nullptr || !BuildWindow()) {
        return FALSE;
    }
    if (OnInitDialog()) {
        FocusFirstTabStop();
    }
    return TRUE;
}

void CDialog::EndDialog(int result) {
    m_nResult = result;
    m_bEnded = true;
    if (m_pWindow != nullptr) {
        m_pWindow->done(result);
    }
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    ShowHelpButton();
    return TRUE;
}

BOOL CDialog::AddShortcut(const char* keys, UINT message, WPARAM wParam) {
    const QKeySequence sequence =
        QKeySequence::fromString(QString::fromUtf8(keys), QKeySequence::PortableText);
    if (m_pWindow == nullptr || sequence.isEmpty() || sequence[0].key() == Qt::Key_unknown) {
        return FALSE;
    }
    auto* shortcut = new QShortcut(sequence, m_pWindow.get());
    QObject::connect(shortcut, &QShortcut::activated, m_pWindow.get(),
                     [this, message, wParam] { SendMessage(message, wParam, 0); });
    return TRUE;
}

BOOL CDialog::DestroyWindow() {
    if (m_bModal) {
        // Deleting the window inside its own modal run would pull the run from under it:
        // end the run instead; DoModal destroys the window once the run has returned.
        EndDialog(m_nResult);
        return TRUE;
    }
    return CWnd::DestroyWindow();
}

void CDialog::PostNcDestroy() {
    m_tabStops.clear();
    m_pClientView = nullptr;
    m_pWindow.reset();
}

void CDialog::SetClientAccessibleName(std::string_view name) {
    if (m_pClientView != nullptr) {
        m_pClientView->setAccessibleName(QString::fromUtf8(name.data(), qsizetype(name.size())));
    }
}

void CDialog::SetClientAccessibleDescription(std::string_view description) {
    if (m_pClientView != nullptr) {
        m_pClientView->setAccessibleDescription(
            QString::fromUtf8(description.data(), qsizetype(description.size())));
    }
}

void CDialog::SetClientToolTip(std::string_view toolTip) {
    if (m_pClientView != nullptr) {
        m_pClientView->setToolTip(QString::fromUtf8(toolTip.data(), qsizetype(toolTip.size())));
    }
}

void CDialog::OnWindowShown() {
    if (m_bClientLost && IsWindowVisible() && !IsIconic()) {
        m_bClientLost = false;
        TakeUpdateRegion();  // all of the area is lost, not only what was exposed before
        m_bShowExposurePending = true;
        SendMessage(WM_PAINT);
    }
}

void CDialog::OnWindowExposed(const std::vector<CRect>& rects) {
    if (!IsWindowVisible() || IsIconic() || rects.empty()) {
        return;
    }
    if (std::exchange(m_bShowExposurePending, false)) {
        return;
    }
    for (const CRect& rect : rects) {
        InvalidateRect(rect);
    }
}

void CDialog::OnWindowHidden() {
    m_bClientLost = true;
}

void CDialog::OnCloseBox() {
    SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
}

void CDialog::OnEscape() {
    SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

void CDialog::OnHelpKey() {
    SendMessage(WM_COMMAND, MAKEWPARAM(ID_HELP, BN_CLICKED), 0);
}

void CDialog::OnWindowMenu(int screenX, int screenY) {
    CMenu* menu = GetSystemMenu(FALSE);
    if (menu == nullptr) {
        return;
    }
    if (const UINT command = menu->TrackPopupMenu(screenX, screenY); command != 0) {
        SendMessage(WM_SYSCOMMAND, command, 0);
    }
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) {
        return;
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

BOOL CDialog::OnCmdMsg(UINT id, UINT code) {
    if (CWnd::OnCmdMsg(id, code)) {
        return TRUE;
    }
    CWinApp* app = AfxGetApp();
    return app != nullptr ? app->OnCmdMsg(id, code) : FALSE;
}

// The classic dialog turns Close into the Cancel command.
LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0u) == SC_CLOSE) {
        return SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

bool CDialog::BuildWindow() {
    const DialogTemplate* dialogTemplate = FindDialogTemplate(m_nTemplateId);
    if (dialogTemplate == nullptr) {
        return false;
    }
    m_nResult = -1;
    m_bEnded = false;
    m_bClientLost = true;
    InstallClientViewAccessible();
    m_pWindow = std::make_unique<CDialogWindow>(*this);
    m_pWindow->setWindowFlags(WindowFlagsOf(*dialogTemplate));
    m_pWindow->setWindowTitle(Translate(dialogTemplate->context, dialogTemplate->caption));
    // The template places every control from the left, whichever way the language writes.
    m_pWindow->setLayoutDirection(Qt::LeftToRight);
    m_pWindow->setFont(DialogFont());
    m_pWindow->setPalette(DialogPalette());
    const int width = DialogUnitsToPixelsX(dialogTemplate->cx);
    const int height = DialogUnitsToPixelsY(dialogTemplate->cy);
    m_pWindow->setFixedSize(width, height);
    Attach(m_pWindow.get(), m_pParentWnd, 0);
    SetHasSystemMenu((dialogTemplate->style & WS_SYSMENU) != 0);
    // At the resolution of the screen the window opens on; a window moved to a screen of another
    // scale later shows the same image scaled by Qt.
    auto image = std::make_unique<CClientImage>(
        width, height, kDialogBackground, CClientImage::kQuietTime, m_pWindow->devicePixelRatioF());
    m_pClientView = new CClientView(*image, m_pWindow.get());
    m_pClientView->setObjectName(QStringLiteral("clientView"));
    SetClientImage(std::move(image));
    BuildControls(*dialogTemplate);
    // Each widget takes the dialog's style itself: a widget's style does not pass to its children.
    m_pWindow->setStyle(AfxGetDialogStyle());
    for (QWidget* child : m_pWindow->findChildren<QWidget*>()) {
        child->setStyle(AfxGetDialogStyle());
    }
    SetOwnerWindow();
    return true;
}

// Controls are made in template order, so later ones lie above earlier ones (a group box under
// the buttons it frames), and the tab-stop controls are chained in the same order.
void CDialog::BuildControls(const DialogTemplate& dialogTemplate) {
    m_tabStops.clear();
    std::vector<QWidget*> widgets;
    QButtonGroup* radioGroup = nullptr;
    for (const DialogItem& item : dialogTemplate.items) {
        QWidget* widget = CreateControlWidget(item, *this, dialogTemplate.context);
        widgets.push_back(widget);
        AddControl(item.id, widget);
        radioGroup = JoinRadioGroup(item, widget, radioGroup);
        if ((widget->focusPolicy() & Qt::TabFocus) == 0) {
            continue;
        }
        if (!m_tabStops.empty()) {
            QWidget::setTabOrder(m_tabStops.back(), widget);
        }
        m_tabStops.push_back(widget);
    }
    TieLabelsToFields(dialogTemplate.items, widgets);
}

// A radio button clears the others of its group only: a run of radio buttons in template
// order, a new one starting at a button with the group style. A button in a QButtonGroup follows
// the group, not Qt's exclusivity among all the radio buttons of one parent; that auto-exclusivity
// stays on all the same, because Qt announces a radio button without it as a check box.
QButtonGroup* CDialog::JoinRadioGroup(const DialogItem& item, QWidget* widget,
                                      QButtonGroup* group) {
    auto* radio = qobject_cast<QRadioButton*>(widget);
    if (radio == nullptr) {
        return nullptr;
    }
    if (group == nullptr || (item.style & WS_GROUP) != 0) {
        group = new QButtonGroup(m_pWindow.get());
    }
    group->addButton(radio);
    return group;
}

void CDialog::FocusFirstTabStop() {
    for (QWidget* widget : m_tabStops) {
        if (!widget->isHidden() && widget->isEnabled()) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void CDialog::ShowHelpButton() {
    CWnd* help = GetDlgItem(static_cast<int>(ID_HELP));
    if (help == nullptr) {
        return;
    }
    const CWinApp* app = AfxGetApp();
    help->ShowWindow(app != nullptr && app->HandlesCommand(ID_HELP) ? SW_SHOW : SW_HIDE);
}

// A dialog stays above the window that owns it: its parent, or else the program's main window.
void CDialog::SetOwnerWindow() {
    CWnd* owner = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    if (owner == nullptr || owner == this || owner->GetWidget() == nullptr) {
        return;
    }
    m_pWindow->winId();
    QWindow* ownerWindow = owner->GetWidget()->window()->windowHandle();
    if (ownerWindow != nullptr && m_pWindow->windowHandle() != nullptr) {
        m_pWindow->windowHandle()->setTransientParent(ownerWindow);
    }
}
