#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <ostream>

#include "FileSizeLimit.h"
#include "JournalFileReader.h"
#include "JournalViewFixture.h"
#include "RowName.h"

namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Two runs, one with a note that needs quoting in CSV, and a folder for the files.
class JournalViewExport : public JournalWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        Run(kHeavy, 5000);
        Run(kHeavy, 3940);
        journal.SetNote(1, "stopped late, \"by eye\"");
    }

    QTemporaryDir folder;
};

struct KindCase {
    const char* name;
    int kind;
    CCsvDialect dialect;
};

void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

const KindCase kKindCases[] = {
    {"decimal point", 0, CCsvDialect::Standard()},
    {"decimal comma", 1, CCsvDialect::DecimalComma()},
};

class JournalViewExportKind : public JournalViewExport,
                              public testing::WithParamInterface<KindCase> {};

TEST_P(JournalViewExportKind, CsvExportWritesTheJournalsFileInTheKindChosenAndMarksItExported) {
    const KindCase& c = GetParam();
    journal.SetNote(0, c.name);
    prompts = CPromptRecorder();
    Window().SetPrompts(prompts.Prompts());
    prompts.path = folder.filePath("runs.csv");
    prompts.kind = c.kind;

    Click("exportCsv");

    EXPECT_EQ(QByteArray::fromStdString(journal.Csv(c.dialect)), Contents(prompts.path));
    EXPECT_EQ(journal.GetRows(),
              CJournalFileReader::Read(Contents(prompts.path).toStdString()).rows)
        << "the export opens as a journal again";
    EXPECT_FALSE(journal.HasUnexportedRows());
    EXPECT_EQ(QStringList{"journal.csv"}, prompts.suggestedNames);
    EXPECT_EQ((QStringList{"CSV, decimal point (*.csv)",
                           "CSV for decimal-comma spreadsheets, semicolons (*.csv)"}),
              prompts.offeredKinds);
    EXPECT_TRUE(prompts.reports.isEmpty());
    EXPECT_TRUE(Child<QLabel>("status").text().endsWith("exported"));
}

INSTANTIATE_TEST_SUITE_P(, JournalViewExportKind, testing::ValuesIn(kKindCases), RowNamed());

struct FullDiskCase {
    const char* name;
    const char* button;
    const char* file;
    rlim_t room;  // bytes
};

void PrintTo(const FullDiskCase& c, std::ostream* os) {
    *os << c.name;
}

const FullDiskCase kFullDiskCases[] = {
    {"CSV on 4 KB", "exportCsv", "runs.csv", 4096},
    {"PNG on 16 KB", "savePlot", "plot.png", 16384},
    {"PNG on 8 KB", "savePlot", "plot.png", 8192},
};

class JournalViewExportFullDisk : public JournalViewExport,
                                  public testing::WithParamInterface<FullDiskCase> {};

// A full disk: the file system takes the first bytes and refuses the rest. Qt's QSaveFile put
// the cut file in the old one's place, said nothing, and the status said "exported"; a PNG was
// cut short, or its message said "Unknown error".
TEST_P(JournalViewExportFullDisk, AnExportToAFullDiskKeepsTheOldFileAndSaysWhy) {
    const FullDiskCase& c = GetParam();
    for (int i = 0; i < 30; ++i) {
        Run(kHeavy, 4000 + 10 * i);
    }
    for (const int position : {20, 40}) {
        Run(CSetUp{kAllCargo, 1, position, 100.0}, FallMs({kAllCargo, 1, position, 100.0}));
    }
    ShowActive();
    prompts = CPromptRecorder();
    Window().SetPrompts(prompts.Prompts());
    prompts.path = folder.filePath(c.file);
    QFile old(prompts.path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old file");
    old.close();
    {
        const CFileSizeLimit fullDisk(c.room);
        ASSERT_TRUE(fullDisk.IsSet());
        Click(c.button);
    }
    EXPECT_EQ("the old file", Contents(prompts.path));
    ASSERT_EQ(1, prompts.reports.size());
    EXPECT_TRUE(prompts.reports.front().endsWith("\nFile too large"))
        << prompts.reports.front().toStdString();
    EXPECT_TRUE(journal.HasUnexportedRows());
    EXPECT_TRUE(Child<QLabel>("status").text().endsWith("changed since the last export"));
    EXPECT_EQ(QDir(folder.path()).entryList({".*"}, QDir::Files | QDir::Hidden), QStringList())
        << "the temporary file is removed";
}

INSTANTIATE_TEST_SUITE_P(, JournalViewExportFullDisk, testing::ValuesIn(kFullDiskCases),
                         RowNamed());

TEST_F(JournalViewExport, ExportIntoAMissingFolderSaysWhyAndKeepsTheRowsUnexported) {
    prompts.path = folder.filePath("no such folder/runs.csv");
    Click("exportCsv");
    ASSERT_EQ(1, prompts.reports.size());
    const QString message = prompts.reports.front();
    EXPECT_TRUE(message.contains(prompts.path)) << message.toStdString();
    EXPECT_TRUE(message.contains("could not be written")) << message.toStdString();
    EXPECT_GT(message.size(), message.indexOf('\n') + 1) << "a reason after the path";
    EXPECT_TRUE(journal.HasUnexportedRows());
    EXPECT_FALSE(QFile::exists(prompts.path));
}

TEST_F(JournalViewExport, CancelledFileDialogWritesNothing) {
    prompts.path.clear();
    Click("exportCsv");
    EXPECT_EQ(1, prompts.suggestedNames.size());
    EXPECT_TRUE(prompts.reports.isEmpty());
    EXPECT_TRUE(journal.HasUnexportedRows());
}

// A way of copying: a button clicked, or C pressed with a modifier in the table.
struct CopyWay {
    const char* name;
    const char* button;  // none: the key
    Qt::KeyboardModifier modifier;
};

void PrintTo(const CopyWay& way, std::ostream* os) {
    *os << way.name;
}

const CopyWay kCopyWays[] = {
    {"Copy button", "copy", Qt::NoModifier},
    {"Ctrl+C in the table", nullptr, Qt::ControlModifier},
    {"Alt+C", nullptr, Qt::AltModifier},
};

class JournalViewExportCopy : public JournalViewExport,
                              public testing::WithParamInterface<CopyWay> {};

TEST_P(JournalViewExportCopy, CopyPutsTheTabSeparatedTableOnTheClipboard) {
    const CopyWay& way = GetParam();
    ShowActive();
    const QString table = QString::fromStdString(journal.TabSeparated());
    QGuiApplication::clipboard()->clear();
    if (way.button != nullptr) {
        Click(way.button);
    } else {
        QTest::keyClick(&Runs(), Qt::Key_C, way.modifier);
    }
    // A mnemonic clicks its button after a short press animation.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::clipboard()->text() == table; }));
}

INSTANTIATE_TEST_SUITE_P(, JournalViewExportCopy, testing::ValuesIn(kCopyWays), RowNamed());

TEST_F(JournalViewExport, SavePlotWritesThePlotShownAsPng) {
    for (const int position : {20, 40, 60}) {
        Run(CSetUp{kAllCargo, 1, position, 100.0}, FallMs({kAllCargo, 1, position, 100.0}));
    }
    ShowActive();
    Child<QTabWidget>("plotTabs").setCurrentIndex(0);
    prompts.path = folder.filePath("plot.png");
    Click("savePlot");
    EXPECT_TRUE(prompts.reports.isEmpty()) << prompts.reports.join("; ").toStdString();
    EXPECT_EQ(QStringList{"inertia-against-radius-squared.png"}, prompts.suggestedNames);
    const QImage image(prompts.path, "png");
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(HasColour(image, kFirstLineColour)) << "the points of the plot's line";
}

TEST_F(JournalViewExport, SavePlotIntoAMissingFolderSaysWhy) {
    for (const int position : {20, 40}) {
        Run(CSetUp{kAllCargo, 1, position, 100.0}, FallMs({kAllCargo, 1, position, 100.0}));
    }
    ShowActive();
    prompts.path = folder.filePath("no such folder/plot.png");
    Click("savePlot");
    ASSERT_EQ(1, prompts.reports.size());
    EXPECT_TRUE(prompts.reports.front().contains(prompts.path));
}

}  // namespace
