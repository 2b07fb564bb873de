#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>

#include "JournalViewFixture.h"

namespace {

class JournalViewPlacement : public JournalWindowTest {};

// The offscreen screen is smaller than the window's preferred size, as a laptop's is.
TEST_F(JournalViewPlacement, OpensWithinTheAvailableAreaWithEveryButtonOnTheScreen) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    ShowActive();
    EXPECT_TRUE(available.contains(Window().frameGeometry()))
        << "the window " << Window().frameGeometry().width() << " x "
        << Window().frameGeometry().height() << " on a screen of " << available.width() << " x "
        << available.height();
    for (const QPushButton* button : Window().findChildren<QPushButton*>()) {
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        EXPECT_TRUE(available.contains(onScreen)) << button->text().toStdString();
    }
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

}  // namespace
