#include "SaveFileDialog.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>

CSaveFileDialog::CSaveFileDialog(QWidget* parent, const QString& title, const QString& folder,
                                 const QString& filter)
    : CJournalFileDialog(parent, title, folder, filter, AcceptSave) {
    connect(this, &QFileDialog::filterSelected, this, [this](const QString& chosen) {
        if (const QString suffix = SuffixOf(chosen); !suffix.isEmpty()) {
            setDefaultSuffix(suffix);
        }
    });
}

QString CSaveFileDialog::RefusalText(const QString& name) {
    const auto isControl = [](QChar c) { return c.category() == QChar::Other_Control; };
    if (std::any_of(name.begin(), name.end(), isControl)) {
        return tr(
            "The name holds a line break, a tab or another control character, which a file "
            "name should not.\n\nPlease type the name again.");
    }
    if (name.contains(QLatin1Char('"'))) {
        return tr("The name \u201c%1\u201d holds a double quote (\"), which the file dialog "
                  "would take for a list of names and so save under another.\n\nPlease choose a "
                  "name without one.")
            .arg(name);
    }
    if (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'))) {
        return tr("\u201c%1\u201d is a pattern of names (* and ? stand for any letters), not "
                  "the name of a file.\n\nPlease type the file's own name.")
            .arg(name);
    }
    return {};
}

QString CSaveFileDialog::SuffixOf(const QString& filter) {
    static const QRegularExpression kPattern(QStringLiteral(R"(\(\*\.([^ )*?]+)[ )])"));
    return kPattern.match(filter).captured(1);
}

void CSaveFileDialog::accept() {
    if (const QLineEdit* name = NameField(); name != nullptr) {
        if (const QString refusal = RefusalText(name->text()); !refusal.isEmpty()) {
            Warn(refusal);
            return;
        }
    }
    CJournalFileDialog::accept();
}
