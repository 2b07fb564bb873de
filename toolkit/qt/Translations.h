#pragma once

// The program in the user's language: Qt's own translations and the program's, chosen for the
// locale the user reads messages in.
//
// Implements: CTranslations, which loads Qt's qtbase_<language>.qm from Qt's translations folder
// and the program's <name>_<language>.qm from its own and installs both in the application for
// as long as it lives, and Translate, which looks a marked text up (Translatable.h; without Qt,
// TranslatedText.h). The C and POSIX locales and English load nothing: the English texts are
// the originals. A language without a file of its own falls back along the locale's languages
// (de_AT to de, LANGUAGE's list in its order), as QTranslator does. User-interface thread only, once the application
// exists.

#include <QLocale>
#include <QString>
#include <QTranslator>
#include <string>
#include <string_view>

#include "TranslatedText.h"

class CTranslations {
public:
    // Installs the translations for `locale`: the program's from `folder`, or from
    // ProgramFolder() when it is empty.
    explicit CTranslations(const QLocale& locale, const QString& folder = {});
    ~CTranslations();
    CTranslations(const CTranslations&) = delete;
    CTranslations& operator=(const CTranslations&) = delete;

    bool HasQtTranslation() const { return m_bQtInstalled; }
    bool HasProgramTranslation() const { return m_bProgramInstalled; }
    // The program's own translation, for a look-up that must tell a missing text from one
    // translated as it is.
    const QTranslator& Program() const { return m_program; }

    // The locale of the user's messages: the C locale where MessagesUntranslated, the system's
    // locale (with LANGUAGE's list among its languages) otherwise.
    static QLocale UserLocale();
    // Whether the C library shows messages untranslated: the first of LC_ALL, LC_MESSAGES and
    // LANG that is set is C or POSIX (or none is), whatever LANGUAGE lists, as gettext has it.
    static bool MessagesUntranslated();
    // Whether `locale` reads the originals: C, POSIX or English first among its languages.
    static bool ReadsOriginals(const QLocale& locale);
    // "<name>/translations" in the program's own data folder (share/ beside the folder of the
    // program file, as installed and as in the build folder) or in one of the desktop's data
    // folders (XDG_DATA_DIRS), <name> the application's; empty when there is none.
    static QString ProgramFolder();

private:
    QTranslator m_qt;
    QTranslator m_program;
    bool m_bQtInstalled = false;
    bool m_bProgramInstalled = false;
};

// `text` in the installed translations' language, in `context` (as marked with Translatable);
// the text itself where there is no translation.
QString Translate(const char* context, std::string_view text);
// A text with a count (TranslatableCount): the plural form for `count`, with the count in place
// of %n (of %Ln: written in the user's locale).
QString Translate(const char* context, std::string_view text, int count);
