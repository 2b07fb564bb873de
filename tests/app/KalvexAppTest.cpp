#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "BoundedWait.h"
#include "JournalFile.h"
#include "JournalStore.h"
#include "Kalvex.h"
#include "Laboratory.h"
#include "LaboratoryReset.h"
#include "MessageRecorder.h"
#include "WinThread.h"
#include "Wnd.h"

namespace {

using Texts = std::vector<std::string>;

QAbstractButton* ButtonOf(const QWidget* window, const QString& text) {
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

TEST(KalvexApp, IsTheApplicationObjectAndRoutesHelpToTheDefaultHandler) {
    EXPECT_EQ(AfxGetApp(), &theApp);
    EXPECT_TRUE(theApp.HandlesCommand(ID_HELP));
}

// What a user does in the main dialog while InitInstance runs it: Help, a run, then Cancel.
struct CSession {
    bool opened = false;
    std::string caption;
    bool ran = false;
};

TEST(KalvexApp, InitInstanceRunsTheMainDialogModallyAndThenEndsTheProgram) {
    ResetLaboratory();
    const std::filesystem::path journal = CJournalStore::DefaultFile();
    ASSERT_FALSE(journal.empty());
    std::filesystem::remove(journal);
    theApp.NameAfterProgram("/usr/bin/kalvex");
    CMessageRecorder messages;
    CSession session;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const CWnd* main = AfxGetMainWnd();
        QWidget* modal = QApplication::activeModalWidget();
        if (session.opened || main == nullptr || modal == nullptr || main->GetWidget() != modal) {
            return;
        }
        session.opened = true;
        session.caption = modal->windowTitle().toStdString();
        QTest::mouseClick(ButtonOf(modal, "&Help"), Qt::LeftButton);
        QTest::mouseClick(ButtonOf(modal, "START"), Qt::LeftButton);
        session.ran = WaitUntil([] { return g_nElapsed >= 30; });
        QTest::mouseClick(ButtonOf(modal, "STOP"), Qt::LeftButton);
        QTest::mouseClick(ButtonOf(modal, "Cancel"), Qt::LeftButton);
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    watch.start();
    guard.start(10000);

    const BOOL result = theApp.InitInstance();

    EXPECT_EQ(result, FALSE) << "no message loop of the application's own";
    EXPECT_TRUE(session.opened);
    EXPECT_EQ(session.caption, "Kalvex pendulum");
    EXPECT_TRUE(session.ran);
    EXPECT_EQ(messages.Texts(), Texts{"No help is installed for kalvex."});
    EXPECT_EQ(AfxGetMainWnd(), nullptr) << "the main window is gone";
    EXPECT_EQ(AfxRunningThreadCount(), 0);
    EXPECT_EQ(g_bRunning, 0);
    EXPECT_EQ(CJournalFile::Load(journal).rows.size(), 1u) << "the run kept in " << journal;
}

}  // namespace
