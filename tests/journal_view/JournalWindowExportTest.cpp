#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>

#include "FileSizeLimit.h"
#include "JournalFileReader.h"
#include "JournalViewFixture.h"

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

TEST_F(JournalViewExport, CsvExportWritesTheJournalsFileInTheKindChosenAndMarksItExported) {
    const struct {
        const char* name;
        int kind;
        CCsvDialect dialect;
    } cases[] = {
        {"decimal point", 0, CCsvDialect::Standard()},
        {"decimal comma", 1, CCsvDialect::DecimalComma()},
    };
    for (const auto& c : cases) {
        journal.SetNote(0, c.name);
        prompts = CPromptRecorder();
        Window().SetPrompts(prompts.Prompts());
        prompts.path = folder.filePath("runs.csv");
        prompts.kind = c.kind;

        Click("exportCsv");

        EXPECT_EQ(QByteArray::fromStdString(journal.Csv(c.dialect)), Contents(prompts.path))
            << c.name;
        EXPECT_EQ(journal.GetRows(),
                  CJournalFileReader::Read(Contents(prompts.path).toStdString()).rows)
            << c.name << ": the export opens as a journal again";
        EXPECT_FALSE(journal.HasUnexportedRows()) << c.name;
        EXPECT_EQ(QStringList{"journal.csv"}, prompts.suggestedNames) << c.name;
        EXPECT_EQ((QStringList{"CSV, decimal point (*.csv)",
                               "CSV for decimal-comma spreadsheets, semicolons (*.csv)"}),
                  prompts.offeredKinds)
            << c.name;
        EXPECT_TRUE(prompts.reports.isEmpty()) << c.name;
        EXPECT_TRUE(Child<QLabel>("status").text().endsWith("exported")) << c.name;
    }
}

// A full disk: the file system takes the first bytes and refuses the rest. Qt's QSaveFile put
// the cut file in the old one's place, said nothing, and the status said "exported"; a PNG was
// cut short, or its message said "Unknown error".
TEST_F(JournalViewExport, AnExportToAFullDiskKeepsTheOldFileAndSaysWhy) {
    for (int i = 0; i < 30; ++i) {
        Run(kHeavy, 4000 + 10 * i);
    }
    for (const int position : {20, 40}) {
        Run(CSetUp{kAllCargo, 1, position, 100.0}, FallMs({kAllCargo, 1, position, 100.0}));
    }
    ShowActive();
    const struct {
        const char* name;
        const char* button;
        const char* file;
        rlim_t room;  // bytes
    } cases[] = {
        {"CSV on 4 KB", "exportCsv", "runs.csv", 4096},
        {"PNG on 16 KB", "savePlot", "plot.png", 16384},
        {"PNG on 8 KB", "savePlot", "plot.png", 8192},
    };
    for (const auto& c : cases) {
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
        EXPECT_EQ("the old file", Contents(prompts.path)) << c.name;
        ASSERT_EQ(1, prompts.reports.size()) << c.name;
        EXPECT_TRUE(prompts.reports.front().endsWith("\nFile too large"))
            << c.name << ": " << prompts.reports.front().toStdString();
        EXPECT_TRUE(journal.HasUnexportedRows()) << c.name;
        EXPECT_TRUE(Child<QLabel>("status").text().endsWith("changed since the last export"))
            << c.name;
        EXPECT_EQ(QDir(folder.path()).entryList({".*"}, QDir::Files | QDir::Hidden), QStringList())
            << c.name << ": the temporary file is removed";
    }
}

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

TEST_F(JournalViewExport, CopyPutsTheTabSeparatedTableOnTheClipboard) {
    ShowActive();
    const struct {
        const char* name;
        std::function<void()> copy;
    } ways[] = {
        {"Copy button", [this] { Click("copy"); }},
        {"Ctrl+C in the table",
         [this] { QTest::keyClick(&Runs(), Qt::Key_C, Qt::ControlModifier); }},
        {"Alt+C", [this] { QTest::keyClick(&Runs(), Qt::Key_C, Qt::AltModifier); }},
    };
    const QString table = QString::fromStdString(journal.TabSeparated());
    for (const auto& way : ways) {
        QGuiApplication::clipboard()->clear();
        way.copy();
        // A mnemonic clicks its button after a short press animation.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::clipboard()->text() == table; }))
            << way.name;
    }
}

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
