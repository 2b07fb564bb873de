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
    // note is isolated in its own direction (first strong isolate ... pop directional isolate):
    // it reads right to left when it starts in Arabic or Hebrew, and its own direction marks, an
    // override among them, end with it instead of turning what follows it round.
    static QString Note(const std::string& note, qsizetype limit);
    // The first `listed` run numbers of `runs`, and how many there are when that is not all.
    static QString RunList(const std::vector<int>& runs, std::size_t listed);
};
