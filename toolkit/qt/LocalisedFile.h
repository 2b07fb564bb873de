#pragma once

// A file's translation beside it, for the user's language: index.de.html beside index.html.
//
// Implements: LocalisedFile. A document such as the handbook is written once per language and
// named with the language before its ending, as the program's translations name theirs (de,
// pt_BR, zh_CN). The locale's languages are taken in their order (LANGUAGE's list first), each
// from the most to the least specific (pt_BR, then pt); the original is English, so English,
// the C locale and a language without a translation read it.

#include <QLocale>
#include <QString>

// The translation of `file` for `locale` where one exists beside it, `file` otherwise.
QString LocalisedFile(const QString& file, const QLocale& locale);
