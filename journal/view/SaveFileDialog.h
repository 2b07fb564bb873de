#pragma once

#include <QFileDialog>

// The save dialog of the journal's window: Qt's file dialog, which takes a typed name holding a
// double quote for a list of quoted names and picks one of them ("a\"b.csv" became "b.csv"). A
// name with a double quote is refused here with a message, and the dialog stays open with the
// name to mend; any other name is taken exactly as typed.
//
// User-interface thread only.
class CSaveFileDialog : public QFileDialog {
public:
    CSaveFileDialog(QWidget* parent, const QString& title, const QString& folder,
                    const QString& filter);

    static QString RefusalText(const QString& name);

    void accept() override;
};
