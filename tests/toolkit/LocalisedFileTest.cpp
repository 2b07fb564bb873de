#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <ostream>

#include "LocalisedFile.h"
#include "RowName.h"

namespace {

struct LocaleCase {
    const char* name;
    const char* locale;
    const char* shown;  // the file shown, in the folder of handbooks below
};

void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << c.name;
}

class ToolkitLocalisedFile : public testing::TestWithParam<LocaleCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        for (const char* name : {"index.html", "index.de.html", "index.pt_BR.html",
                                 "index.zh_CN.html", "other.fr.html"}) {
            QFile file(m_folder.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("index.fr.html")));
    }

    QTemporaryDir m_folder;
};

TEST_P(ToolkitLocalisedFile, TheTranslationBesideTheFileForTheLocalesLanguage) {
    const LocaleCase& c = GetParam();
    const QString original = m_folder.filePath(QStringLiteral("index.html"));
    EXPECT_EQ(m_folder.filePath(QString::fromLatin1(c.shown)),
              LocalisedFile(original, QLocale(QString::fromLatin1(c.locale))));
}

INSTANTIATE_TEST_SUITE_P(
    , ToolkitLocalisedFile,
    testing::Values(LocaleCase{"the C locale reads the original", "C", "index.html"},
                    LocaleCase{"English reads the original", "en_US", "index.html"},
                    LocaleCase{"a language's own", "de_DE", "index.de.html"},
                    LocaleCase{"another region of that language", "de_AT", "index.de.html"},
                    LocaleCase{"a region's own", "pt_BR", "index.pt_BR.html"},
                    LocaleCase{"another region's is not the language's", "pt_PT", "index.html"},
                    LocaleCase{"a script's region", "zh_CN", "index.zh_CN.html"},
                    LocaleCase{"a folder of that name is no translation", "fr_FR", "index.html"},
                    LocaleCase{"another file's translation is not this one's", "fr_CA",
                               "index.html"},
                    LocaleCase{"a language without one", "ja_JP", "index.html"}),
    RowNamed());

}  // namespace
