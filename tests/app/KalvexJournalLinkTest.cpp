#include <QCoreApplication>
#include <QTest>

#include "JournalLab.h"
#include "Readings.h"
#include "Resource.h"

namespace {

// All cargo (0.2 kg) on the small pulley, R = 0.05 m, h = 1 m.
const CSetUp kHeavy{kAllCargo, 1, 20, 100.0};

// The laboratory's link to its journal, told of runs as the dialog's handlers tell it. The
// set-up of each row, its mass included, is the one the link noted last: the laboratory's at its
// start (no cargo box ticked, the small pulley, R = 0.05 m) unless a test ticks boxes.
class KalvexJournalLink : public CJournalDialogFixture {
protected:
    CJournalLink& Link() { return m_dialog.m_journal; }

    void RunThroughLink(int elapsedMs) {
        Link().GetJournal().OnNewExperiment();
        Link().GetJournal().OnStart();
        Link().GetJournal().OnCargoToggled();
        Link().GetJournal().OnCargoToggled();
        Link().OnStop(ReadingOf(kHeavy, elapsedMs));
    }

    CJournalWindow& OpenedWindow() {
        Link().OnSysCommand(IDM_JOURNAL);
        return *m_dialog.JournalWindow();
    }
};

TEST_F(KalvexJournalLink, RecordsOnlyARunThatStopEndedWithTheSetUpItNoted) {
    for (const int box : {IDC_CARGO20, IDC_CARGO30, IDC_CARGO40, IDC_CARGO50, IDC_CARGO60}) {
        m_dialog.Click(box);
    }
    Link().OnStop(ReadingOf(kHeavy, 1000));  // no run in progress: nothing recorded
    EXPECT_TRUE(m_dialog.Rows().empty());
    RunThroughLink(4000);
    ASSERT_EQ(m_dialog.Rows().size(), 1u);

    CJournal direct;
    direct.OnNewExperiment();
    direct.OnStart();
    direct.OnCargoToggled();
    direct.OnCargoToggled();
    direct.OnStop(ReadingOf(kHeavy, 4000));
    EXPECT_EQ(direct.Csv(), Link().GetJournal().Csv());
    EXPECT_EQ(RowReason::CargoChanged, m_dialog.Rows().front().reason);
}

TEST_F(KalvexJournalLink, AShownWindowFollowsAfterTheReportReturns) {
    CJournalWindow& window = OpenedWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    RunThroughLink(4000);
    RunThroughLink(4100);
    EXPECT_EQ(0, RunTable(&window)->RowCount()) << "the report returns before the window's work";
    EXPECT_TRUE(QTest::qWaitFor([&window] { return RunTable(&window)->RowCount() == 2; }, 5000));
}

TEST_F(KalvexJournalLink, AHiddenWindowCatchesUpWhenShown) {
    CJournalWindow& window = OpenedWindow();
    window.hide();
    RunThroughLink(4000);
    QCoreApplication::processEvents();
    window.ShowAndRaise();
    EXPECT_EQ(1, RunTable(&window)->RowCount());
}

}  // namespace
