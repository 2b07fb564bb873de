#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class QScreen;
class QSplitter;
class QWidget;

// What the journal's window remembers from one start to the next: its size and place, the sizes
// of its splitter's panes, the folder of the last export and the journals opened or saved last.
// Only this window keeps settings; they live in the user's configuration folder
// ($XDG_CONFIG_HOME/<program>/journal.conf).
//
// User-interface thread only.
class CJournalSettings {
public:
    // Sizes and places `window` where it was left, if that still lies on a screen; otherwise at
    // `preferred`, shrunk to the available area of `screen` (the owner's) with a margin, and
    // centred there. Call before the window is shown.
    static void PlaceWindow(QWidget& window, QSize preferred, const QScreen* screen);
    static void SaveWindow(const QWidget& window);

    // The splitter's pane sizes as they were left; false when none were kept.
    static bool RestoreSplitter(QSplitter& splitter);
    static void SaveSplitter(const QSplitter& splitter);

    // The folder of the last export; empty before the first.
    static QString LastFolder();
    static void SetLastFolder(const QString& folder);

    // The journals' files last opened or saved as, the latest first, at most kRecentJournals.
    static constexpr int kRecentJournals = 5;
    static QStringList RecentJournals();
    // `path` first in the list, once.
    static void AddRecentJournal(const QString& path);
};
