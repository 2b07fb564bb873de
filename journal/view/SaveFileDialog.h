#pragma once

#include "JournalFileDialog.h"

// The save dialog of the journal's window. Qt's file dialog takes a typed name holding a double
// quote for a list of quoted names and picks one of them ("a\"b.csv" became "b.csv"); such a
// name is refused here with a message, and the dialog stays open with the name to mend. Any
// other name is taken as typed (JournalFileDialog.h).
//
// User-interface thread only.
class CSaveFileDialog : public CJournalFileDialog {
public:
    CSaveFileDialog(QWidget* parent, const QString& title, const QString& folder,
                    const QString& filter);

    static QString RefusalText(const QString& name);

    void accept() override;
};
