#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>

#include "JournalViewFixture.h"

namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

constexpr QRgb kFirstLineColour = 0x1f77b4;

bool HasColour(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xffffff) == colour) {
                return true;
            }
        }
    }
    return false;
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

TEST_F(JournalViewExport, CsvExportWritesExactlyTheJournalsCsvAndMarksItExported) {
    prompts.path = folder.filePath("runs.csv");
    Click("exportCsv");
    EXPECT_EQ(QByteArray::fromStdString(journal.Csv()), Contents(prompts.path));
    EXPECT_FALSE(journal.HasUnexportedRows());
    EXPECT_EQ(QStringList{"journal.csv"}, prompts.suggestedNames);
    EXPECT_TRUE(prompts.reports.isEmpty());
    EXPECT_TRUE(Child<QLabel>("status").text().endsWith("exported"));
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
