// "Save plot as..." and "Copy plot": the plot shown, drawn anew at a size of its own whatever
// the window's, as a PNG image, an SVG drawing or an image on the clipboard.

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <ostream>

#include "JournalViewFixture.h"
#include "RowName.h"

namespace {

const QSize kImageSize(1600, 1000);

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Three series at different R: a line of I against R², the first tab.
class PlotExport : public JournalWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        for (const int position : {20, 40, 60}) {
            const CSetUp setUp{kAllCargo, 1, position, 100.0};
            Run(setUp, FallMs(setUp));
        }
        ShowActive();
        Child<QTabWidget>("plotTabs").setCurrentIndex(0);
    }

    QImage SavedPng(const QString& name) {
        prompts.path = folder.filePath(name);
        Click("savePlot");
        EXPECT_TRUE(prompts.reports.isEmpty()) << prompts.reports.join("; ").toStdString();
        return QImage(prompts.path, "png");
    }

    QTemporaryDir folder;
};

TEST_F(PlotExport, PngHasItsOwnSizeWhateverTheWindows) {
    Window().resize(700, 520);
    const QImage small = SavedPng("small.png");
    Window().resize(1800, 1300);
    const QImage large = SavedPng("large.png");
    ASSERT_EQ(kImageSize, small.size());
    EXPECT_EQ(kImageSize, large.size());
    EXPECT_TRUE(small == large) << "the same picture from a small and a large window";
    EXPECT_TRUE(HasColour(small, kFirstLineColour)) << "the points of the plot's line";
}

TEST_F(PlotExport, SvgIsAValidDrawingWithItsWordsAsText) {
    prompts.path = folder.filePath("plot.svg");
    Click("savePlot");
    ASSERT_TRUE(prompts.reports.isEmpty()) << prompts.reports.join("; ").toStdString();
    const QByteArray svg = Contents(prompts.path);

    QXmlStreamReader xml(svg);
    QStringList texts;
    QString viewBox;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            if (xml.name() == QStringLiteral("svg")) {
                viewBox = xml.attributes().value(QStringLiteral("viewBox")).toString();
            } else if (xml.name() == QStringLiteral("text")) {
                texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(QStringLiteral("0 0 800 500"), viewBox);
    EXPECT_TRUE(texts.contains(QStringLiteral("R² (m²)"))) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("I against R²"))) << "the title";
    EXPECT_TRUE(svg.contains("#1f77b4")) << "the line in its colour";
    EXPECT_TRUE(QSvgRenderer(svg).isValid());
}

TEST_F(PlotExport, OtherEndingsAreRefusedWithoutWritingAnything) {
    prompts.path = folder.filePath("plot.jpg");
    Click("savePlot");
    ASSERT_EQ(1, prompts.reports.size());
    EXPECT_TRUE(prompts.reports.front().contains(".png")) << prompts.reports.front().toStdString();
    EXPECT_TRUE(prompts.reports.front().contains(".svg"));
    EXPECT_FALSE(QFile::exists(prompts.path));
}

TEST_F(PlotExport, CopyPutsThePictureOnTheClipboard) {
    QGuiApplication::clipboard()->clear();
    Click("copyPlot");
    const QImage image = QGuiApplication::clipboard()->image();
    ASSERT_EQ(kImageSize, image.size());
    EXPECT_TRUE(HasColour(image, kFirstLineColour));
}

struct CommandsCase {
    const char* name;
    int tab;
    bool enabled;
};

void PrintTo(const CommandsCase& c, std::ostream* os) {
    *os << c.name;
}

// Three runs at three R on one pulley and one height: a line of I against R² only.
const CommandsCase kCommandsCases[] = {
    {"I against R squared", 0, true},
    {"epsilon against M", 1, false},
    {"h against t squared", 2, false},
};

class PlotExportCommands : public PlotExport, public testing::WithParamInterface<CommandsCase> {};

TEST_P(PlotExportCommands, CommandsOnlyForAPlotWithALine) {
    Child<QTabWidget>("plotTabs").setCurrentIndex(GetParam().tab);
    EXPECT_EQ(GetParam().enabled, Child<QAbstractButton>("savePlot").isEnabled());
    EXPECT_EQ(GetParam().enabled, Child<QAbstractButton>("copyPlot").isEnabled());
}

INSTANTIATE_TEST_SUITE_P(, PlotExportCommands, testing::ValuesIn(kCommandsCases), RowNamed());

}  // namespace
