#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <cstdlib>
#include <optional>
#include <string>

#include "LabDialog.h"
#include "Translations.h"

namespace {

const QString kFolder = QStringLiteral(KALVEX_TRANSLATIONS_DIR);

QString GermanCancelOfQt() {
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

struct LocaleRow {
    const char* name;
    const char* locale;
    bool program;  // the program's own translation loads
    bool qt;       // and Qt's
};

class TranslationsLoad : public testing::TestWithParam<LocaleRow> {
protected:
    CLabApp m_app;  // named as the program, whose files the translations are
};

TEST_P(TranslationsLoad, InstallsTheLanguagesOwnFilesOrNothing) {
    const LocaleRow& row = GetParam();
    const CTranslations translations{QLocale(QString::fromLatin1(row.locale)), kFolder};
    EXPECT_EQ(translations.HasProgramTranslation(), row.program);
    EXPECT_EQ(translations.HasQtTranslation(), row.qt)
        << "Qt's translations come with qt6-translations-l10n";
    const bool originals = !row.program;
    EXPECT_EQ(Translate("CKalvexDlg", "Cancel") == QStringLiteral("Cancel"), originals);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, TranslationsLoad,
    testing::Values(LocaleRow{"C", "C", false, false},
                    LocaleRow{"AmericanEnglish", "en_US", false, false},
                    LocaleRow{"BritishEnglish", "en_GB", false, false},
                    LocaleRow{"German", "de_DE", true, true},
                    LocaleRow{"AustrianGermanFallsBackToGerman", "de_AT", true, true},
                    LocaleRow{"CanadianFrenchFallsBackToFrench", "fr_CA", true, true},
                    LocaleRow{"BrazilianPortuguese", "pt_BR", true, true},
                    LocaleRow{"SimplifiedChinese", "zh_CN", true, true},
                    LocaleRow{"UkrainianInUkraine", "uk_UA", true, true},
                    LocaleRow{"ALanguageWithoutOneOfItsOwn", "ko_KR", false, true}),
    [](const testing::TestParamInfo<LocaleRow>& info) { return std::string(info.param.name); });

TEST(Translations, GoAwayWithTheirObject) {
    const CLabApp app;
    {
        const CTranslations german{QLocale(QStringLiteral("de_DE")), kFolder};
        ASSERT_EQ(Translate("CKalvexDlg", "Cancel"), QStringLiteral("Abbrechen"));
        ASSERT_EQ(GermanCancelOfQt(), QStringLiteral("Abbrechen"));
    }
    EXPECT_EQ(Translate("CKalvexDlg", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_EQ(GermanCancelOfQt(), QStringLiteral("Cancel"));
}

TEST(Translations, ATextWithoutATranslationStaysAsItIs) {
    const CLabApp app;
    const CTranslations german{QLocale(QStringLiteral("de_DE")), kFolder};
    EXPECT_EQ(Translate("CKalvexDlg", "Not a text of the program"),
              QStringLiteral("Not a text of the program"));
    EXPECT_EQ(Translate("CKalvexDlg", "%n run(s)", 3), QStringLiteral("3 run(s)"));
    EXPECT_EQ(TranslateToUtf8("CDataExchange", "Please enter a number."),
              "Bitte geben Sie eine Zahl ein.");
}

// The environment of the C library's choice of the messages' language, put back afterwards.
class MessagesEnvironment : public testing::Test {
protected:
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};

    void SetUp() override {
        for (const char* variable : kVariables) {
            const char* value = std::getenv(variable);
            m_saved.emplace_back(
                variable, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(variable);
        }
    }
    void TearDown() override {
        for (const auto& [variable, value] : m_saved) {
            if (value) {
                setenv(variable, value->c_str(), 1);
            } else {
                unsetenv(variable);
            }
        }
    }

    std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
};

struct EnvironmentRow {
    const char* name;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* language;
    bool untranslated;
};

TEST_F(MessagesEnvironment, TheCLocaleOfMessagesWinsOverLanguage) {
    const EnvironmentRow rows[] = {
        {"nothing set", nullptr, nullptr, nullptr, nullptr, true},
        {"LANG=de_DE.UTF-8", nullptr, nullptr, "de_DE.UTF-8", nullptr, false},
        {"LC_ALL=C over LANG", "C", nullptr, "de_DE.UTF-8", nullptr, true},
        {"LC_ALL=C over LANGUAGE", "C", nullptr, nullptr, "de", true},
        {"LANG=C.UTF-8 over LANGUAGE", nullptr, nullptr, "C.UTF-8", "de:fr", true},
        {"LC_MESSAGES=POSIX over LANG", nullptr, "POSIX", "de_DE.UTF-8", nullptr, true},
        {"LC_MESSAGES=fr over LANG=C", nullptr, "fr_FR.UTF-8", "C", nullptr, false},
        {"LC_ALL empty", "", nullptr, "ru_RU.UTF-8", nullptr, false},
    };
    for (const EnvironmentRow& row : rows) {
        const char* values[] = {row.lcAll, row.lcMessages, row.lang, row.language};
        for (std::size_t i = 0; i < std::size(kVariables); ++i) {
            if (values[i] != nullptr) {
                setenv(kVariables[i], values[i], 1);
            } else {
                unsetenv(kVariables[i]);
            }
        }
        EXPECT_EQ(CTranslations::MessagesUntranslated(), row.untranslated) << row.name;
    }
}

TEST(Translations, OriginalsForCPosixAndEnglishFirst) {
    EXPECT_TRUE(CTranslations::ReadsOriginals(QLocale::c()));
    EXPECT_TRUE(CTranslations::ReadsOriginals(QLocale(QStringLiteral("en_US"))));
    EXPECT_TRUE(CTranslations::ReadsOriginals(QLocale(QStringLiteral("en_IE"))));
    EXPECT_FALSE(CTranslations::ReadsOriginals(QLocale(QStringLiteral("de_DE"))));
    EXPECT_FALSE(CTranslations::ReadsOriginals(QLocale(QStringLiteral("zh_CN"))));
}

}  // namespace
