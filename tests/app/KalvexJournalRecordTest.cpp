#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QTest>
#include <climits>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "JournalFormat.h"
#include "JournalLab.h"
#include "Laboratory.h"
#include "Resource.h"
#include "RowName.h"
#include "ShownValue.h"

namespace {

class KalvexJournalRecord : public CJournalLabFixture {};

struct SetUpCase {
    const char* name;
    std::vector<int> cargo;  // the check boxes clicked
    int pulley;              // the radio button clicked, 0 for none
    int slider;              // where the thumb is let go, 0 when it is never moved
    const char* height;      // typed into the h field
    double mass;             // kg
    double pulleyRadius;     // m
    double weightRadius;     // m
};

// A journal at its last run number records no more runs; the student is told so, not left to
// find the run missing.
TEST_F(KalvexJournalRecord, ARunThatTheJournalCannotRecordIsToldOf) {
    CJournalLabDlg dialog;
    Open(dialog);
    dialog.Click(IDC_CARGO60);
    RunFrames(dialog, 3);
    ASSERT_EQ(dialog.Rows().size(), 1u);
    std::vector<CJournalRow> rows = dialog.Rows();
    rows.front().run = CJournalFormat::kMaxRun;
    dialog.m_journal.GetJournal().Replace(rows);

    RunFrames(dialog, 3);

    EXPECT_EQ(dialog.Rows().size(), 1u);
    ASSERT_EQ(m_prompts.reports.size(), 1);
    EXPECT_TRUE(m_prompts.reports.front().startsWith("This run is not in the journal: "))
        << m_prompts.reports.front().toStdString();
    RunFrames(dialog, 3);
    EXPECT_EQ(m_prompts.reports.size(), 2) << "told at each run";
}

void PrintTo(const SetUpCase& row, std::ostream* os) {
    *os << row.name;
}

const SetUpCase kSetUpCases[] = {
    {"all cargo on the big pulley, the slider never moved",
     {IDC_CARGO20, IDC_CARGO30, IDC_CARGO40, IDC_CARGO50, IDC_CARGO60},
     IDC_BIG_PULLEY,
     0,
     "10",
     0.2,
     0.04,
     0.05},
    {"40, 50 and 60 g on the big pulley, R moved to 0.1 m",
     {IDC_CARGO40, IDC_CARGO50, IDC_CARGO60},
     IDC_BIG_PULLEY,
     40,
     "5",
     0.15,
     0.04,
     0.1},
    {"all cargo on the small pulley chosen, R moved to 0.075 m",
     {IDC_CARGO20, IDC_CARGO30, IDC_CARGO40, IDC_CARGO50, IDC_CARGO60},
     IDC_SMALL_PULLEY,
     30,
     "2",
     0.2,
     0.02,
     0.075},
};

class KalvexJournalRecordSetUp : public KalvexJournalRecord,
                                 public testing::WithParamInterface<SetUpCase> {};

TEST_P(KalvexJournalRecordSetUp, AStopThatEndsARunRecordsWhatTheDialogShowsAndHowTheApparatusRan) {
    const SetUpCase& row = GetParam();
    CJournalLabDlg dialog;
    Open(dialog);
    for (const int id : row.cargo) {
        dialog.Click(id);
    }
    if (row.pulley != 0) {
        dialog.Click(row.pulley);
    }
    if (row.slider != 0) {
        DragThumbTo(dialog.Slider(), row.slider);
    }
    ReplaceText(dialog.Field(IDC_HEIGHT), row.height);

    const int frames = RunToHeight(dialog, std::stod(row.height));

    ASSERT_GT(frames, 0);
    ASSERT_EQ(dialog.Rows().size(), 1u);
    const CJournalRow& recorded = dialog.Rows().front();
    EXPECT_EQ(recorded.reason, RowReason::None);
    EXPECT_EQ(recorded.mass, ShownValue(dialog.m_dTotalMass)) << "the total m";
    EXPECT_DOUBLE_EQ(recorded.mass, row.mass);
    EXPECT_DOUBLE_EQ(recorded.pulleyRadius, row.pulleyRadius);
    EXPECT_DOUBLE_EQ(recorded.weightRadius, row.weightRadius);
    EXPECT_EQ(recorded.height, ShownValue(dialog.m_dHeight / 100.0));
    EXPECT_EQ(recorded.time, ShownValue(dialog.m_dTime));
    const double atMarker = ShownValue(frames * 10 * 0.001);
    EXPECT_EQ(recorded.time, atMarker) << "stopped at the marker";
    // The light gate redoes the fall from the recorded cargo, pulley and R: it meets the
    // marker in the very frame the laboratory's fall did only if they are the ones it ran.
    EXPECT_EQ(recorded.gate, (CGateTime{CGateTime::State::Reached, atMarker}));
    EXPECT_TRUE(m_messages.Texts().empty());
    Close(dialog);
}

INSTANTIATE_TEST_SUITE_P(, KalvexJournalRecordSetUp, testing::ValuesIn(kSetUpCases), RowNamed());

// The mass field is the program's output: what is typed there, and read back by the exchange
// that the h field's edit makes, is not the cargo on the thread.
TEST_F(KalvexJournalRecord, TheRowsMassIsTheApparatussSumNotTheMassFieldsText) {
    CJournalLabDlg dialog;
    Open(dialog);
    dialog.Click(IDC_CARGO60);
    ReplaceText(dialog.Field(IDC_MASS), "5");
    ReplaceText(dialog.Field(IDC_HEIGHT), "10");
    ASSERT_EQ(dialog.m_dTotalMass, 5.0) << "the field's text was read";

    RunFrames(dialog, 2);

    ASSERT_EQ(dialog.Rows().size(), 1u);
    EXPECT_EQ(dialog.Rows().front().mass, 0.06);
    Close(dialog);
}

TEST_F(KalvexJournalRecord, TheRFieldShowsZeroUntilTheSliderMovesButTheRowHasTheApparatussR) {
    CJournalLabDlg dialog;
    Open(dialog);
    dialog.Click(IDC_CARGO60);
    RunFrames(dialog, 2);

    EXPECT_EQ(dialog.Text(IDC_RADIUS), "0");
    ASSERT_EQ(dialog.Rows().size(), 1u);
    EXPECT_EQ(dialog.Rows().front().weightRadius, 0.05);
    EXPECT_EQ(dialog.Rows().front().pulleyRadius, 0.02);
    Close(dialog);
}

struct StopCase {
    const char* name;
    std::function<void(CJournalLabDlg&)> act;
    std::size_t rows;
};

void PrintTo(const StopCase& row, std::ostream* os) {
    *os << row.name;
}

const StopCase kStopCases[] = {
    {"STOP before any run", [](CJournalLabDlg& dialog) { dialog.Click(IDC_STOP); }, 0},
    {"STOP twice after a run",
     [](CJournalLabDlg& dialog) {
         RunFrames(dialog, 2);
         dialog.Click(IDC_STOP);
     },
     1},
    {"START during the run, which is ignored",
     [](CJournalLabDlg& dialog) {
         dialog.Click(IDC_START);
         dialog.Click(IDC_START);
         dialog.Click(IDC_STOP);
         ASSERT_TRUE(WorkersEnded());
     },
     1},
    {"two runs",
     [](CJournalLabDlg& dialog) {
         RunFrames(dialog, 1);
         RunFrames(dialog, 1);
     },
     2},
};

class KalvexJournalRecordStop : public KalvexJournalRecord,
                                public testing::WithParamInterface<StopCase> {};

TEST_P(KalvexJournalRecordStop, OnlyAStopThatEndsARunAddsARow) {
    const StopCase& row = GetParam();
    CJournalLabDlg dialog;
    Open(dialog);
    dialog.Click(IDC_CARGO60);

    row.act(dialog);

    EXPECT_EQ(dialog.Rows().size(), row.rows);
    Close(dialog);
}

INSTANTIATE_TEST_SUITE_P(, KalvexJournalRecordStop, testing::ValuesIn(kStopCases), RowNamed());

struct ReasonCase {
    const char* name;
    std::function<void(CJournalLabDlg&)> before;  // before START
    std::function<void(CJournalLabDlg&)> during;  // between two frames of the run
    RowReason reason;
    double mass;  // kg
};

const std::function<void(CJournalLabDlg&)> kNothing = [](CJournalLabDlg&) {};

void PrintTo(const ReasonCase& row, std::ostream* os) {
    *os << row.name;
}

const ReasonCase kReasonCases[] = {
    {"left alone", kNothing, kNothing, RowReason::None, 0.06},
    {"a cargo box clicked during the run", kNothing,
     [](CJournalLabDlg& dialog) { dialog.Click(IDC_CARGO20); }, RowReason::CargoChanged, 0.08},
    {"New experiment during the run", kNothing,
     [](CJournalLabDlg& dialog) { dialog.Click(IDC_NEW_EXPERIMENT); }, RowReason::Restarted, 0.06},
    {"started where the last run stopped", [](CJournalLabDlg& dialog) { RunFrames(dialog, 3); },
     kNothing, RowReason::ContinuedRun, 0.06},
    {"New experiment after the last run",
     [](CJournalLabDlg& dialog) {
         RunFrames(dialog, 3);
         dialog.Click(IDC_NEW_EXPERIMENT);
     },
     kNothing, RowReason::None, 0.06},
    {"no cargo on", [](CJournalLabDlg& dialog) { dialog.Click(IDC_CARGO60); }, kNothing,
     RowReason::NoCargo, 0.0},
};

class KalvexJournalRecordReason : public KalvexJournalRecord,
                                  public testing::WithParamInterface<ReasonCase> {};

TEST_P(KalvexJournalRecordReason, ARowCountsOnlyForARunFromRestLeftAloneUntilStop) {
    const ReasonCase& row = GetParam();
    CJournalLabDlg dialog;
    Open(dialog);
    dialog.Click(IDC_CARGO60);
    row.before(dialog);
    {
        CFrameGate gate;
        dialog.Click(IDC_START);
        ASSERT_TRUE(gate.Frames(2));
        row.during(dialog);
        ASSERT_TRUE(gate.Frame());
        dialog.Click(IDC_STOP);
    }
    ASSERT_TRUE(WorkersEnded());

    ASSERT_FALSE(dialog.Rows().empty());
    EXPECT_EQ(dialog.Rows().back().reason, row.reason);
    EXPECT_DOUBLE_EQ(dialog.Rows().back().mass, row.mass);
    Close(dialog);
}

INSTANTIATE_TEST_SUITE_P(, KalvexJournalRecordReason, testing::ValuesIn(kReasonCases), RowNamed());

struct HeightCase {
    const char* name;
    std::function<void(CJournalLabDlg&)> enter;
    std::optional<double> height;  // m
    std::vector<std::string> messages;
};

// `text` typed into the h field.
std::function<void(CJournalLabDlg&)> Typing(const char* text) {
    return [text](CJournalLabDlg& dialog) { ReplaceText(dialog.Field(IDC_HEIGHT), text); };
}

const char* const kNotANumber = "Please enter a number.";
const char* const kOutOfRange = "Please enter a number between 0 and 150.";

void PrintTo(const HeightCase& row, std::ostream* os) {
    *os << row.name;
}

const HeightCase kHeightCases[] = {
    {"accepted", Typing("10"), 0.1, {}},
    {"not a number after an accepted entry",
     [](CJournalLabDlg& dialog) {
         Typing("10")(dialog);
         Typing("abc")(dialog);
     },
     std::nullopt,
     {kNotANumber, kNotANumber}},
    {"above the range", Typing("151"), std::nullopt, {kOutOfRange, kOutOfRange}},
    {"accepted after a refusal",
     [](CJournalLabDlg& dialog) {
         Typing("abc")(dialog);
         Typing("20")(dialog);
     },
     0.2,
     {kNotANumber, kNotANumber}},
    {"accepted while the time field holds no number",
     [](CJournalLabDlg& dialog) {
         ReplaceText(dialog.Field(IDC_TIME), "abc");
         Typing("10")(dialog);
     },
     0.1,
     {kNotANumber, kNotANumber}},
};

class KalvexJournalRecordHeight : public KalvexJournalRecord,
                                  public testing::WithParamInterface<HeightCase> {};

TEST_P(KalvexJournalRecordHeight, ARowHasTheHeightOnlyWhenTheHFieldsEntryWasAccepted) {
    const HeightCase& row = GetParam();
    CJournalLabDlg dialog;
    Open(dialog);
    dialog.Click(IDC_CARGO60);
    m_messages.Clear();
    row.enter(dialog);

    RunFrames(dialog, 1);

    ASSERT_EQ(dialog.Rows().size(), 1u);
    EXPECT_EQ(dialog.Rows().front().height, row.height);
    EXPECT_EQ(m_messages.Texts(), row.messages);
    Close(dialog);
}

INSTANTIATE_TEST_SUITE_P(, KalvexJournalRecordHeight, testing::ValuesIn(kHeightCases), RowNamed());

// The model time of one run reaches the end of g_nElapsed's int range after 24.8 days; set near
// it, the run ends there as STOP would end it, and its row has the time of its last frame.
TEST_F(KalvexJournalRecord, ARunEndsAtTheEndOfTheElapsedTimesRangeAsIfStopWasPressed) {
    CJournalLabDlg dialog;
    Open(dialog);
    dialog.Click(IDC_CARGO60);
    {
        CFrameGate gate;
        dialog.Click(IDC_START);
        g_nElapsed = INT_MAX - 25;
        ASSERT_TRUE(gate.Frames(2)) << "to INT_MAX - 5: one more frame would pass the range";
    }
    EXPECT_TRUE(QTest::qWaitFor([] { return g_bRunning == 0; }, 5000)) << "the run went on";
    ASSERT_TRUE(WorkersEnded());

    EXPECT_EQ(g_nElapsed, INT_MAX - 5);
    EXPECT_EQ(dialog.Text(IDC_TIME), "2147483.642");
    ASSERT_EQ(dialog.Rows().size(), 1u);
    EXPECT_EQ(dialog.Rows().front().time, 2147483.642);
    EXPECT_EQ(dialog.Rows().front().reason, RowReason::None);
    Close(dialog);
}

class KalvexJournalExport : public CJournalDialogFixture {};

TEST_F(KalvexJournalExport, TheJournalsExportWritesItsTableIntoTheChosenFile) {
    m_dialog.Click(IDC_CARGO60);
    ReplaceText(m_dialog.Field(IDC_HEIGHT), "1");
    RunToHeight(m_dialog, 1.0);
    m_dialog.PressCtrlJ(IDC_START);
    CJournalWindow* window = m_dialog.JournalWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(m_dialog.m_journal.HasUnexportedRows());

    QTest::mouseClick(window->findChild<QAbstractButton*>(QStringLiteral("exportCsv")),
                      Qt::LeftButton);

    QFile file(ExportPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), m_dialog.m_journal.GetJournal().Csv());
    EXPECT_FALSE(m_dialog.m_journal.HasUnexportedRows());
    EXPECT_TRUE(m_prompts.reports.isEmpty());
}

}  // namespace
