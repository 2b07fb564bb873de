#pragma once

// The program's help window: its handbook, an HTML file, shown in Qt's text browser.
//
// Implements: CHelpWindow, one window for the whole program, which the classic toolkit's help
// engine is for its help files. It shows the handbook's own title, follows the handbook's links
// (other sites in the desktop's browser), and closes with Esc. User-interface thread only.

#include <QWidget>
#include <string>

class QTextBrowser;

class CHelpWindow : public QWidget {
    Q_OBJECT

public:
    // Shows the handbook at `path` in the program's help window, made on first use as a window
    // that `owner` owns (so that it takes input while the owner runs modally; nullptr: a
    // window of its own), raised when it exists already. Returns the window.
    static CHelpWindow* Show(const std::string& path, QWidget* owner);

    // The handbook's title, or its file name where it has none.
    QString Title() const;
    QTextBrowser* Browser() const { return m_pBrowser; }

private:
    explicit CHelpWindow(QWidget* owner);
    void Open(const std::string& path);
    void FitToScreen();

    QTextBrowser* m_pBrowser;  // owned by the window
};
