#include <QSignalSpy>

#include "JournalNotifier.h"
#include "JournalViewFixture.h"

namespace {

class JournalViewNotifier : public JournalWindowTest {
protected:
    void RunThroughNotifier(int elapsedMs) {
        notifier.OnNewExperiment();
        notifier.OnStart();
        notifier.OnCargoToggled();
        notifier.OnCargoToggled();
        notifier.OnStop(ReadingOf(kHeavy, elapsedMs));
    }

    CJournalNotifier notifier{journal};
};

TEST_F(JournalViewNotifier, ForwardsEveryCallAndSignalsOnlyARecordedRow) {
    QSignalSpy rowsChanged(&notifier, &CJournalNotifier::RowsChanged);
    notifier.OnStop(ReadingOf(kHeavy, 1000));  // no run in progress: nothing recorded
    EXPECT_EQ(0, rowsChanged.count());
    RunThroughNotifier(4000);
    EXPECT_EQ(1, rowsChanged.count());

    CJournal direct;
    direct.OnNewExperiment();
    direct.OnStart();
    direct.OnCargoToggled();
    direct.OnCargoToggled();
    direct.OnStop(ReadingOf(kHeavy, 4000));
    EXPECT_EQ(direct.Csv(), journal.Csv());
    EXPECT_EQ(RowReason::CargoChanged, journal.GetRows().front().reason);
}

TEST_F(JournalViewNotifier, ShownWindowFollowsAfterTheReportReturns) {
    Window().Follow(notifier);
    ShowActive();
    RunThroughNotifier(4000);
    RunThroughNotifier(4100);
    EXPECT_EQ(0, Runs().rowCount()) << "the report returns before the window's work";
    QTRY_COMPARE_WITH_TIMEOUT(Runs().rowCount(), 2, 5000);
}

TEST_F(JournalViewNotifier, HiddenWindowCatchesUpWhenShown) {
    Window().Follow(notifier);
    RunThroughNotifier(4000);
    QCoreApplication::processEvents();
    Window().ShowAndRaise();
    EXPECT_EQ(1, Runs().rowCount());
}

}  // namespace
