#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Journal.h"
#include "JournalViewFixture.h"
#include "JournalFileReader.h"
#include "JournalFormat.h"
#include "RowName.h"
#include "RunCells.h"
#include "ValueText.h"

namespace {

const QString kFolder = QStringLiteral(KALVEX_TRANSLATIONS_DIR);

// The program in `locale`'s language and number format for as long as it lives, as the
// program's start makes it: the locale as QLocale's default and the program's translation.
class CInLanguage {
public:
    explicit CInLanguage(const QLocale& locale) : m_translator(std::make_unique<QTranslator>()) {
        QLocale::setDefault(locale);
        if (m_translator->load(locale, QStringLiteral("kalvex"), QStringLiteral("_"), kFolder)) {
            QCoreApplication::installTranslator(m_translator.get());
        }
    }
    ~CInLanguage() {
        QCoreApplication::removeTranslator(m_translator.get());
        QLocale::setDefault(QLocale::c());
    }
    CInLanguage(const CInLanguage&) = delete;
    CInLanguage& operator=(const CInLanguage&) = delete;

    bool Translated() const { return !m_translator->isEmpty(); }

private:
    std::unique_ptr<QTranslator> m_translator;
};

// Run 1 counts, run 2 had no cargo, run 3 was left out by the student for a reason of their own.
std::vector<CJournalRow> Rows() {
    CJournalRow counted;
    counted.run = 1;
    counted.mass = 0.1;
    counted.pulleyRadius = 0.02;
    counted.weightRadius = 0.1375;
    counted.height = 0.5;
    counted.time = 3.95;
    CJournalRow noCargo = counted;
    noCargo.run = 2;
    noCargo.mass = 0.0;
    noCargo.reason = RowReason::NoCargo;
    CJournalRow leftOut = counted;
    leftOut.run = 3;
    leftOut.choice.leftOut = "the thread slipped";
    return {counted, noCargo, leftOut};
}

CJournal JournalOf(const std::vector<CJournalRow>& rows) {
    CJournal journal;
    journal.Replace(rows);
    return journal;
}

// The journal's file is the same in every language: English tokens, the C locale's numbers.
TEST(JournalLanguage, AJournalSavedUnderGermanOpensUnderFrenchWithTheSameRows) {
    std::string file;
    {
        const CInLanguage german(QLocale(QStringLiteral("de_DE")));
        ASSERT_TRUE(german.Translated()) << "no German translation in " << kFolder.toStdString();
        const CJournal journal = JournalOf(Rows());
        file = journal.Csv();
        const CRunCells cells(journal);
        EXPECT_EQ(QStringLiteral("keine Last"), cells.Text(1, CRunCells::kValidity))
            << "the window shows the reason in German";
        EXPECT_EQ(QStringLiteral("3,95 ± 0,07"), cells.Text(0, CRunCells::kTime));
    }
    EXPECT_NE(std::string::npos, file.find(",no cargo,")) << file;
    EXPECT_NE(std::string::npos,
              file.find(std::string(CJournalFormat::kLeftOutPrefix) + "the thread slipped"))
        << file;
    EXPECT_NE(std::string::npos, file.find(",3.95,")) << file;
    EXPECT_NE(std::string::npos, file.find("m (kg)")) << file;

    const CInLanguage french(QLocale(QStringLiteral("fr_FR")));
    const CJournalFileReading reading = CJournalFileReader::Read(file);
    ASSERT_FALSE(reading.error) << reading.error->Describe();
    EXPECT_EQ(Rows(), reading.rows);
    const CJournal journal = JournalOf(reading.rows);
    const CRunCells cells(journal);
    EXPECT_EQ(QCoreApplication::translate("RowReason", "no cargo"),
              cells.Text(1, CRunCells::kValidity));
    EXPECT_EQ(QCoreApplication::translate("CRunCells", "left out: %1")
                  .arg(QStringLiteral("the thread slipped")),
              cells.Text(2, CRunCells::kValidity));
}

struct NumberCase {
    const char* name;
    const char* locale;
    const char* shown;    // CValueText::Shown(0.57)
    const char* reading;  // CValueText::Reading(3.95, 0.07)
    const char* derived;  // CValueText::Derived(-1.2345e-5)
    const char* clipboardTime;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.name;
}

const NumberCase kNumberCases[] = {
    {"C", "C", "0.57", "3.95 ± 0.07", "-1.234e-05", "\t3.95\t"},
    {"German", "de_DE", "0,57", "3,95 ± 0,07", "-1,234E-05", "\t3,95\t"},
};

class JournalLanguageNumbers : public testing::TestWithParam<NumberCase> {};

// The window, the report and the clipboard write numbers with the user's decimal separator;
// the journal's own file never does.
TEST_P(JournalLanguageNumbers, NumbersTakeTheLocalesDecimalSeparator) {
    const NumberCase& c = GetParam();
    const CInLanguage language{QLocale(QString::fromLatin1(c.locale))};
    EXPECT_EQ(QString::fromUtf8(c.shown), CValueText::Shown(0.57));
    EXPECT_EQ(QString::fromUtf8(c.reading), CValueText::Reading(3.95, 0.07));
    EXPECT_EQ(QString::fromUtf8(c.derived), CValueText::Derived(-1.2345e-5));
    const CJournal journal = JournalOf(Rows());
    const char decimal = QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.';
    EXPECT_NE(std::string::npos, journal.TabSeparated(decimal).find(c.clipboardTime));
    EXPECT_NE(std::string::npos, journal.Csv().find(",3.95,"));
}

INSTANTIATE_TEST_SUITE_P(, JournalLanguageNumbers, testing::ValuesIn(kNumberCases), RowNamed());

}  // namespace
