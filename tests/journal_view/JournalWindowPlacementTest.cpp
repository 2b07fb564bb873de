#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>

#include "JournalViewFixture.h"

namespace {

class JournalViewPlacement : public JournalWindowTest {
protected:
    void ExpectWholeOnTheScreen() {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(available.contains(Window().frameGeometry()))
            << "the window " << Window().frameGeometry().width() << " x "
            << Window().frameGeometry().height() << " on a screen of " << available.width() << " x "
            << available.height();
        for (const QPushButton* button : Window().findChildren<QPushButton*>()) {
            if (!button->isVisibleTo(&Window())) {
                continue;
            }
            const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
            EXPECT_TRUE(available.contains(onScreen)) << button->text().toStdString();
        }
    }
};

// The offscreen screen is smaller than the window's preferred size, as a laptop's is.
TEST_F(JournalViewPlacement, OpensWithinTheAvailableAreaWithEveryButtonOnTheScreen) {
    ShowActive();
    ExpectWholeOnTheScreen();
}

TEST_F(JournalViewPlacement, ComesBackWithItsSizePlaceAndPanesAsTheyWereLeft) {
    ShowActive();
    Window().resize(640, 520);
    Window().move(30, 20);
    auto* splitter = Window().findChild<QSplitter*>();
    ASSERT_NE(splitter, nullptr);
    splitter->setSizes({100, 100, 200});
    const QList<int> panes = splitter->sizes();
    const QRect left = Window().geometry();
    Window().hide();
    window.reset();

    ShowActive();
    EXPECT_EQ(Window().geometry(), left);
    EXPECT_EQ(Window().findChild<QSplitter*>()->sizes(), panes);
}

// However many lines the plots have, their fits scroll in a pane of their own: the window's
// smallest size stays what it was for an empty journal, its buttons on the screen.
TEST_F(JournalViewPlacement, KeepsItsSmallestSizeWhateverTheJournalHolds) {
    ShowActive();
    const QSize empty = Window().minimumSizeHint();
    for (int height = 0; height < 30; ++height) {
        for (const int position : {20, 60}) {
            const CSetUp setUp{kAllCargo, 1, position, 50.0 + height};
            Run(setUp, FallMs(setUp));
        }
    }
    Window().Refresh();
    QCoreApplication::processEvents();  // the plot shown is drawn on the event loop
    EXPECT_EQ(Window().minimumSizeHint(), empty)
        << Window().minimumSizeHint().height() << " pixels high, " << empty.height() << " empty";
    ExpectWholeOnTheScreen();
}

}  // namespace
