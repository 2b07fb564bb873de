#include "HelpWindow.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr QSize kStartSize(760, 860);  // pixels; a page of the handbook at a glance

QPointer<CHelpWindow>& TheWindow() {
    static QPointer<CHelpWindow> window;
    return window;
}

}  // namespace

CHelpWindow* CHelpWindow::Show(const std::string& path, QWidget* owner) {
    QPointer<CHelpWindow>& window = TheWindow();
    if (window == nullptr) {
        window = new CHelpWindow(owner);
    }
    window->Open(path);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

CHelpWindow::CHelpWindow(QWidget* owner)
    : QWidget(owner, Qt::Window), m_pBrowser(new QTextBrowser) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("helpWindow"));
    m_pBrowser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pBrowser);
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    connect(m_pBrowser, &QTextBrowser::sourceChanged, this, [this] { setWindowTitle(Title()); });
    FitToScreen();
}

void CHelpWindow::Open(const std::string& path) {
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(path));
    if (m_pBrowser->source() != url) {
        m_pBrowser->setSource(url);
    }
    setWindowTitle(Title());
}

QString CHelpWindow::Title() const {
    const QString title = m_pBrowser->documentTitle();
    return title.isEmpty() ? QFileInfo(m_pBrowser->source().toLocalFile()).fileName() : title;
}

// Within the available area of the screen the window opens on.
void CHelpWindow::FitToScreen() {
    const QScreen* screen =
        parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QSize available = screen != nullptr ? screen->availableGeometry().size() : kStartSize;
    resize(kStartSize.boundedTo(available * 9 / 10));
}
