/*
 * Keeps the window's geometry, the splitter's state, the export folder and the recent journals as
 * values under fixed keys in QSettings. Each call opens the settings afresh through Settings(), so
 * nothing is cached between calls. A kept value that is missing or refused leads to a fallback: a
 * computed placement, false, or an empty result.
 */
#include "JournalSettings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QWidget>

namespace {

constexpr int kMarginPercent = 5;  // of the available area, kept free on each side

// The application's name must be set before the first call, as it is part of where the values are
// kept.
QSettings Settings() {
    return QSettings(QCoreApplication::applicationName(), QStringLiteral("journal"));
}

const QString kGeometry = QStringLiteral("window/geometry");
const QString kSplitter = QStringLiteral("window/splitter");
const QString kLastFolder = QStringLiteral("export/folder");
const QString kRecent = QStringLiteral("journals/recent");

// Whether the window's frame lies wholly within the available area of one of the screens.
bool OnAScreen(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().contains(frame)) {
            return true;
        }
    }
    return false;
}

// On an available area of 1366 x 768 the margins are 68 and 38, leaving 1230 x 692: a preferred
// 1180 x 900 becomes 1180 x 692. The minimum size hint is applied last, so it wins over the
// margins.
void PlaceWithin(QWidget& window, QSize preferred, const QRect& available) {
    const QRect usable = available.marginsRemoved(QMargins(
        available.width() * kMarginPercent / 100, available.height() * kMarginPercent / 100,
        available.width() * kMarginPercent / 100, available.height() * kMarginPercent / 100));
    const QSize size = preferred.boundedTo(usable.size()).expandedTo(window.minimumSizeHint());
    window.resize(size);
    window.move(usable.center() - QPoint(size.width() / 2, size.height() / 2));
}

}  // namespace

void CJournalSettings::PlaceWindow(QWidget& window, QSize preferred, const QScreen* screen) {
    const QByteArray kept = Settings().value(kGeometry).toByteArray();
    // The order matters: OnAScreen() judges the frame that restoreGeometry() has just set.
    if (!kept.isEmpty() && window.restoreGeometry(kept) && OnAScreen(window)) {
        return;
    }
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    PlaceWithin(window, preferred,
                screen != nullptr ? screen->availableGeometry() : QRect(QPoint(0, 0), preferred));
}

void CJournalSettings::SaveWindow(const QWidget& window) {
    Settings().setValue(kGeometry, window.saveGeometry());
}

bool CJournalSettings::RestoreSplitter(QSplitter& splitter) {
    const QByteArray kept = Settings().value(kSplitter).toByteArray();
    return !kept.isEmpty() && splitter.restoreState(kept);
}

void CJournalSettings::SaveSplitter(const QSplitter& splitter) {
    Settings().setValue(kSplitter, splitter.saveState());
}

QString CJournalSettings::LastFolder() {
    return Settings().value(kLastFolder).toString();
}

void CJournalSettings::SetLastFolder(const QString& folder) {
    Settings().setValue(kLastFolder, folder);
}

QStringList CJournalSettings::RecentJournals() {
    // Cut on reading too, in case the kept list is longer.
    return Settings().value(kRecent).toStringList().mid(0, kRecentJournals);
}

void CJournalSettings::AddRecentJournal(const QString& path) {
    QStringList recent = RecentJournals();
    // With A, B, C kept, adding C gives C, A, B; paths match only as identical strings.
    recent.removeAll(path);
    recent.prepend(path);
    Settings().setValue(kRecent, recent.mid(0, kRecentJournals));
}
