#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <cstdlib>

#include "WinApp.h"

namespace {

constexpr const char* kQtPrefix = "qtbase";

bool IsCLocaleName(const char* name) {
    const std::string_view value = name != nullptr ? name : "";
    return value == "C" || value == "POSIX" || value.starts_with("C.");
}

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty, as the C library takes
// them for messages.
const char* MessagesLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return nullptr;
}

bool Load(QTranslator& translator, const QLocale& locale, const QString& prefix,
          const QString& folder) {
    return !folder.isEmpty() && translator.load(locale, prefix, QStringLiteral("_"), folder) &&
           QCoreApplication::installTranslator(&translator);
}

}  // namespace

CTranslations::CTranslations(const QLocale& locale, const QString& folder) {
    if (ReadsOriginals(locale)) {
        return;
    }
    m_bQtInstalled = Load(m_qt, locale, QString::fromLatin1(kQtPrefix),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    m_bProgramInstalled = Load(m_program, locale, QString::fromStdString(AfxGetAppName()),
                               folder.isEmpty() ? ProgramFolder() : folder);
}

CTranslations::~CTranslations() {
    if (m_bProgramInstalled) {
        QCoreApplication::removeTranslator(&m_program);
    }
    if (m_bQtInstalled) {
        QCoreApplication::removeTranslator(&m_qt);
    }
}

QLocale CTranslations::UserLocale() {
    return MessagesUntranslated() ? QLocale::c() : QLocale::system();
}

bool CTranslations::MessagesUntranslated() {
    const char* messages = MessagesLocaleName();
    return messages == nullptr || IsCLocaleName(messages);
}

bool CTranslations::ReadsOriginals(const QLocale& locale) {
    if (locale.language() == QLocale::C) {
        return true;
    }
    const QStringList languages = locale.uiLanguages();
    const QLocale first = languages.isEmpty() ? locale : QLocale(languages.first());
    return first.language() == QLocale::C || first.language() == QLocale::English;
}

QString CTranslations::ProgramFolder() {
    const QString translations = QString::fromStdString(AfxGetAppName()) + "/translations";
    const QString beside = QCoreApplication::applicationDirPath() + "/../share/" + translations;
    if (QFileInfo(beside).isDir()) {
        return QDir(beside).canonicalPath();
    }
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, translations,
                                  QStandardPaths::LocateDirectory);
}

QString Translate(const char* context, std::string_view text) {
    const std::string key(text);
    return QCoreApplication::translate(context, key.c_str());
}

QString Translate(const char* context, std::string_view text, int count) {
    const std::string key(text);
    return QCoreApplication::translate(context, key.c_str(), nullptr, count);
}

std::string TranslateToUtf8(const char* context, std::string_view text) {
    return Translate(context, text).toStdString();
}
