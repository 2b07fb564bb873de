#pragma once

#include "JournalFileDialog.h"

// The save dialog of the journal's window. Qt's file dialog takes a typed name holding a double
// quote for a list of quoted names and picks one of them ("a\"b.csv" became "b.csv"); such a
// name is refused here with a message, and the dialog stays open with the name to mend. So is a
// name with a line break, a tab or another control character (pasted from elsewhere, it would
// make a file that no file manager shows as typed), and a pattern such as "*.csv", which names
// no file. Any other name is taken as typed (JournalFileDialog.h). A name without an ending
// gets the ending of the kind of file chosen in the dialog, as it is chosen.
//
// User-interface thread only.
class CSaveFileDialog : public CJournalFileDialog {
    Q_DECLARE_TR_FUNCTIONS(CSaveFileDialog)

public:
    CSaveFileDialog(QWidget* parent, const QString& title, const QString& folder,
                    const QString& filter);

    // Why `name` is refused, or an empty text when it is not.
    static QString RefusalText(const QString& name);
    // The ending that a filter such as "SVG drawings (*.svg)" gives its files: "svg"; empty for
    // none.
    static QString SuffixOf(const QString& filter);

    void accept() override;
};
