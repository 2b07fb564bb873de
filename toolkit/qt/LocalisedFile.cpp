#include "LocalisedFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "Translations.h"

namespace {

// The names a language of the locale's list goes by in file names, the most specific first:
// pt_BR, then pt; zh-Hans-CN also as zh_CN, as QLocale names it.
QStringList FileLanguages(const QString& uiLanguage) {
    QString name = uiLanguage;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList names{name, QLocale(uiLanguage).name()};
    while (name.contains(QLatin1Char('_'))) {
        name.truncate(name.lastIndexOf(QLatin1Char('_')));
        names.append(name);
    }
    names.removeDuplicates();
    return names;
}

}  // namespace

QString LocalisedFile(const QString& file, const QLocale& locale) {
    if (CTranslations::ReadsOriginals(locale)) {
        return file;
    }
    const QFileInfo original(file);
    for (const QString& uiLanguage : locale.uiLanguages()) {
        // A later language of the list is one the user reads less well than the original.
        if (QLocale(uiLanguage).language() == QLocale::English) {
            break;
        }
        for (const QString& language : FileLanguages(uiLanguage)) {
            const QString translated =
                original.dir().filePath(original.completeBaseName() + QLatin1Char('.') + language +
                                        QLatin1Char('.') + original.suffix());
            if (QFileInfo(translated).isFile()) {
                return translated;
            }
        }
    }
    return file;
}
