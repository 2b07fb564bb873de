#pragma once

#include <QString>
#include <string>
#include <vector>

// Texts of the lab report's rich text. Whatever comes from the journal, a file or the student is
// plain text there: its markup characters escaped, never Qt's rich-text guess, so that a note
// holding "<img src=...>" shows those letters and loads nothing. Pure functions: any thread.
class CReportText {
public:
    // `text` as rich text that shows it as it is.
    static QString Plain(const QString& text);
    // A student's note as rich text: its first `limit` UTF-16 code units, never splitting a
    // character or a letter from its marks, then how long it is when that is not all of it. The
    // note is isolated (first strong isolate ... pop directional isolate): it takes its direction
    // from its first letter, so that Arabic or Hebrew reads right to left whatever the table
    // around it, and its own marks of direction, an override among them, end with it instead of
    // turning what follows round.
    static QString Note(const std::string& note, qsizetype limit);
    // The first `listed` run numbers of `runs`, and how many there are when that is not all.
    static QString RunList(const std::vector<int>& runs, std::size_t listed);
};
