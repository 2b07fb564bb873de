#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "JournalViewFixture.h"
#include "NoteText.h"
#include "RowName.h"
#include "RunTable.h"
#include "SeriesTable.h"
#include "ValueText.h"

namespace {

using Column = CRunTable::Column;

// One run of each kind the journal tells apart, in this order.
class JournalViewTable : public JournalWindowTest {
protected:
    void SetUp() override {
        Run(kHeavy, 5000);  // 1: valid, the gate reached at about 3.94 s
        journal.OnStart();  // 2: continued without "New experiment"
        journal.OnStop(ReadingOf(kHeavy, 1000));
        journal.OnNewExperiment();  // 3: a cargo box used during the run
        journal.OnStart();
        journal.OnCargoToggled();
        journal.OnStop(ReadingOf(kHeavy, 2000));
        journal.OnNewExperiment();  // 4: "New experiment" during the run
        journal.OnStart();
        journal.OnNewExperiment();
        journal.OnStop(ReadingOf(kHeavy, 3000));
        Run(CSetUp{{}, 1, 20, 100.0}, 1000);  // 5: no cargo
        Run(kHeavy, 2000);                    // 6: stopped before the gate
        CRunReading refused = ReadingOf(kHeavy, 4500);
        refused.heightAccepted = false;  // 7: valid, without a height
        journal.OnNewExperiment();
        journal.OnStart();
        journal.OnStop(refused);
    }

    bool Greyed(int row) {
        return Runs().model()->index(row, Column::kMass).data(Qt::ForegroundRole).isValid();
    }
};

TEST_F(JournalViewTable, ShowsEachRowWithItsValidity) {
    const struct {
        const char* name;
        const char* validity;
        const char* time;
        const char* gate;  // nullptr: reached, about 3.94 s
        const char* height;
        bool derived;
    } rows[] = {
        {"valid", "valid", "5 ± 0.07", nullptr, "1 ± 0.005", true},
        {"continued run", "continued run", "1", "", "1", false},
        {"cargo changed", "cargo changed during the run", "2", "", "1", false},
        {"restarted", "restarted during the run", "3", "", "1", false},
        {"no cargo", "no cargo", "1", "", "1", false},
        {"stopped before the gate", "not reached", "2", "not reached", "1", false},
        {"no height", "valid", "4.5 ± 0.07", "", "", false},
    };
    CJournalTable& table = Runs();
    ASSERT_EQ(7, table.RowCount());
    for (int i = 0; i < 7; ++i) {
        const auto& row = rows[i];
        EXPECT_EQ(QString::number(i + 1), Cell(table, i, Column::kRun)) << row.name;
        EXPECT_EQ(row.validity, Cell(table, i, Column::kValidity)) << row.name;
        EXPECT_EQ(row.time, Cell(table, i, Column::kTime)) << row.name;
        EXPECT_EQ(row.height, Cell(table, i, Column::kHeight)) << row.name;
        EXPECT_EQ(row.derived, !Cell(table, i, Column::kInertia).isEmpty()) << row.name;
        EXPECT_EQ(row.validity != std::string("valid"), Greyed(i)) << row.name;
        if (row.gate != nullptr) {
            EXPECT_EQ(row.gate, Cell(table, i, Column::kGateTime)) << row.name;
        }
    }
    EXPECT_TRUE(Cell(table, 0, Column::kGateTime).startsWith("3.9")) << "the reached gate";
    EXPECT_TRUE(Cell(table, 0, Column::kGateTime).endsWith(" ± 0.0029")) << "10 ms / √12";
    EXPECT_EQ("0.2", Cell(table, 0, Column::kMass));
    EXPECT_EQ("0.02", Cell(table, 0, Column::kPulleyRadius));
    EXPECT_EQ("0.05", Cell(table, 0, Column::kWeightRadius));
}

// 1 m in 5 s with 0.2 kg on the small step: a = 0.08 m/s², u(a) = a · √(0.005² + (2 · 0.07 / 5)²)
// with the stopwatch's 0.07 s before it has three runs to compare.
TEST_F(JournalViewTable, DerivedValuesAreThoseOfTheRowWithTheirUncertainties) {
    const struct {
        const char* name;
        int column;
        QString text;
    } cells[] = {
        {"a", Column::kAcceleration, "0.0800 ± 0.0023"},
        {"epsilon", Column::kAngularAcceleration, "4.00 ± 0.11"},
        {"M", Column::kTorque, "0.0388800 ± 0.0000091"},
        {"I", Column::kInertia, "0.00972 ± 0.00028"},
        {"I theory", Column::kInertiaTheory, "0.006"},
        {"difference", Column::kDifference, "62.0 ± 4.6"},
        {"against theory", Column::kAgreement, "differs (+13.3 u)"},
    };
    for (const auto& c : cells) {
        EXPECT_EQ(c.text, Cell(Runs(), 0, c.column)) << c.name;
    }
}

TEST_F(JournalViewTable, ShowCalculationsHidesAndShowsTheDerivedColumns) {
    QCheckBox& box = Child<QCheckBox>("showCalculations");
    EXPECT_TRUE(box.isChecked());
    for (const bool shown : {false, true}) {
        box.setChecked(shown);
        for (int column = 0; column < CRunTable::kColumnCount; ++column) {
            const bool derived =
                column >= CRunTable::kFirstDerived && column <= CRunTable::kLastDerived;
            EXPECT_EQ(derived && !shown, Runs().isColumnHidden(column))
                << "runs, column " << column << ", shown " << shown;
        }
        for (int column = 0; column < CSeriesTable::kColumnCount; ++column) {
            const bool derived =
                column >= CSeriesTable::kFirstDerived && column <= CSeriesTable::kLastDerived;
            EXPECT_EQ(derived && !shown, Series().isColumnHidden(column))
                << "series, column " << column << ", shown " << shown;
        }
    }
}

TEST_F(JournalViewTable, TimeSourceChangesTheDerivedValues) {
    const CJournalRow& valid = journal.GetRows()[0];
    const auto number = [](CJournalTable& table, int row, int column) {
        return table.model()->index(row, column).data(CTableCells::kNumberRole).toDouble();
    };
    const QString fromStopwatch = Cell(Runs(), 0, Column::kInertia);
    EXPECT_EQ(valid.Derive(TimeSource::Stopwatch)->inertia, number(Runs(), 0, Column::kInertia));

    Click("lightGateSource");
    EXPECT_EQ(TimeSource::LightGate, journal.GetTimeSource());
    const QString fromGate = Cell(Runs(), 0, Column::kInertia);
    EXPECT_EQ(valid.Derive(TimeSource::LightGate)->inertia, number(Runs(), 0, Column::kInertia));
    EXPECT_NE(fromStopwatch, fromGate);
    EXPECT_EQ("", Cell(Runs(), 5, Column::kInertia)) << "the gate was not reached";
    const auto bold = [this](int column) {
        return Runs()
            .model()
            ->headerData(column, Qt::Horizontal, Qt::FontRole)
            .value<QFont>()
            .bold();
    };
    EXPECT_TRUE(bold(Column::kGateTime));
    EXPECT_FALSE(bold(Column::kTime));
    EXPECT_EQ(valid.gate.time, number(Series(), 0, CSeriesTable::kMeanTime));

    Click("stopwatchSource");
    EXPECT_EQ(fromStopwatch, Cell(Runs(), 0, Column::kInertia));
    EXPECT_EQ("", Cell(Runs(), 5, Column::kInertia)) << "left out until taken in";
}

TEST_F(JournalViewTable, OnlyTheNoteIsEditableAndAnEditReachesTheJournal) {
    for (int column = 0; column < CRunTable::kColumnCount; ++column) {
        EXPECT_EQ(column == Column::kNote,
                  (Runs().model()->index(1, column).flags() & Qt::ItemIsEditable) != 0)
            << "column " << column;
    }
    journal.MarkExported();
    Runs().model()->setData(Runs().model()->index(1, Column::kNote), "forgot New experiment");
    EXPECT_EQ("forgot New experiment", journal.GetRows()[1].note);
    EXPECT_TRUE(journal.HasUnexportedRows());
    Window().Refresh();
    EXPECT_EQ("forgot New experiment", Cell(Runs(), 1, Column::kNote));
}

TEST_F(JournalViewTable, AnOpenNoteEditorSurvivesANewRun) {
    ShowActive();
    Runs().setFocus();
    Runs().edit(Runs().model()->index(0, Column::kNote));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(nullptr, editor);
    QTest::keyClicks(editor, "half typed");

    journal.OnNewExperiment();
    journal.OnStart();
    ASSERT_TRUE(journal.OnStop(ReadingOf(kHeavy, 4000)));
    Window().RowsChanged();
    // QTest's QTRY macros would report to QTest, not to this test.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Runs().RowCount() == 8; }, 5000));
    ASSERT_EQ(editor, QApplication::focusWidget());
    EXPECT_EQ("half typed", editor->text());
    QTest::keyClick(editor, Qt::Key_Return);  // the view commits on its event loop
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return journal.GetRows()[0].note == "half typed"; }, 5000));
}

struct LongNoteCase {
    const char* name;
    std::string note;
};

void PrintTo(const LongNoteCase& c, std::ostream* os) {
    *os << c.name;
}

// `count` emoji.
std::string Emoji(std::size_t count) {
    std::string emoji;
    for (std::size_t i = 0; i < count; ++i) {
        emoji += "\xF0\x9F\x98\x80";
    }
    return emoji;
}

std::vector<LongNoteCase> LongNoteCases() {
    return {
        {"a million letters", std::string(CNoteText::kMaxCharacters, 'n')},
        {"20 000 emoji", Emoji(20000)},
        {"the most emoji a note holds", Emoji(CNoteText::kMaxCharacters)},
    };
}

class JournalViewTableLongNote : public JournalViewTable,
                                 public testing::WithParamInterface<LongNoteCase> {};

// Looking at a note changes nothing, however long: its editor opened and Enter pressed with
// nothing typed leaves it as it was. Qt's own editor held 32 767 UTF-16 code units: a million
// letters came back as 32 767, and 20 000 emoji as 16 383 and half of one.
TEST_P(JournalViewTableLongNote, ANoteOfAnyLengthSurvivesItsEditor) {
    const LongNoteCase& c = GetParam();
    ShowActive();
    ASSERT_TRUE(journal.SetNote(0, c.note));
    Window().Refresh();
    Runs().setFocus();
    Runs().edit(Runs().model()->index(0, Column::kNote));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(nullptr, editor);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits and closes the editor on its event loop.
    const QPointer<QLineEdit> open(editor);
    ASSERT_TRUE(QTest::qWaitFor([&open] { return open.isNull() || !open->isVisible(); }, 5000));
    EXPECT_TRUE(journal.GetRows()[0].note == c.note)
        << CNoteText::Characters(journal.GetRows()[0].note) << " characters";
}

INSTANTIATE_TEST_SUITE_P(, JournalViewTableLongNote, testing::ValuesIn(LongNoteCases()),
                         RowNamed());

// The editor takes a note up to its bound and no further: a paste that would pass it is not
// taken at all, rather than cut (which could split a character), and the note stays as typed.
TEST_F(JournalViewTable, ANoteEditorTakesNothingPastTheBound) {
    ShowActive();
    Runs().setFocus();
    Runs().edit(Runs().model()->index(0, Column::kNote));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(nullptr, editor);
    QTest::keyClicks(editor, "ok ");
    const QString tooLong = QString(static_cast<qsizetype>(CNoteText::kMaxCharacters), QChar('x'));
    editor->insert(tooLong);
    EXPECT_EQ("ok ", editor->text().toStdString()) << "the paste past the bound";
    editor->insert(tooLong.left(static_cast<qsizetype>(CNoteText::kMaxCharacters) - 3));
    EXPECT_EQ(static_cast<qsizetype>(CNoteText::kMaxCharacters), editor->text().size())
        << "a paste up to the bound";
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
            return CNoteText::Characters(journal.GetRows()[0].note) == CNoteText::kMaxCharacters;
        },
        5000));
}

struct RefreshStep {
    const char* name;
    std::function<void(CJournal&)> change;
    int inserted;
    int changed;  // dataChanged signals, each of the derived columns only
    int resets;
};

// Each change after the changes before it, each followed by a refresh.
const RefreshStep kRefreshSteps[] = {
    {"a run", [](CJournal& journal) { RecordRun(journal, kHeavy, 4000); }, 1, 0, 0},
    {"the light gate", [](CJournal& journal) { journal.SetTimeSource(TimeSource::LightGate); }, 0,
     1, 0},
    {"nothing", [](CJournal&) {}, 0, 0, 0},
    {"a note edited elsewhere", [](CJournal& journal) { journal.SetNote(0, "late"); }, 0, 0, 1},
    {"rows deleted", [](CJournal& journal) { journal.DeleteRows({6}); }, 0, 0, 1},
};

class JournalViewTableRefresh : public JournalViewTable,
                                public testing::WithParamInterface<std::size_t> {};

// The views keep their selection, current cell and open editor across a refresh because the
// tables tell them only what changed: a run is a row inserted, the time source the derived
// columns changed; rows deleted or replaced, or a note edited elsewhere, reset the table.
TEST_P(JournalViewTableRefresh, ARefreshTellsTheTablesWhatChanged) {
    ShowActive();
    QAbstractItemModel& cells = *Runs().model();
    Runs().selectionModel()->select(cells.index(2, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    Series().setCurrentIndex(Series().model()->index(0, CSeriesTable::kMeanTime));
    for (std::size_t i = 0; i < GetParam(); ++i) {
        kRefreshSteps[i].change(journal);
        Window().Refresh();
    }
    const RefreshStep& step = kRefreshSteps[GetParam()];
    QSignalSpy inserted(&cells, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&cells, &QAbstractItemModel::dataChanged);
    QSignalSpy resets(&cells, &QAbstractItemModel::modelReset);
    step.change(journal);
    Window().Refresh();
    EXPECT_EQ(step.inserted, inserted.size());
    EXPECT_EQ(step.changed, changed.size());
    EXPECT_EQ(step.resets, resets.size());
    for (const QList<QVariant>& signal : changed) {
        EXPECT_EQ(CRunTable::kFirstDerived, signal[0].toModelIndex().column());
        EXPECT_EQ(CRunTable::kLastDerived, signal[1].toModelIndex().column());
    }
    if (resets.isEmpty()) {
        EXPECT_EQ(std::vector<std::size_t>{2}, Runs().SelectedRows());
        EXPECT_EQ(Series().model()->index(0, CSeriesTable::kMeanTime), Series().currentIndex());
    }
    EXPECT_EQ(static_cast<int>(journal.GetRows().size()), Runs().RowCount());
}

INSTANTIATE_TEST_SUITE_P(, JournalViewTableRefresh, StepsOf(kRefreshSteps),
                         StepNamed(kRefreshSteps));

// The cells give the numbers they show, for whatever computes with the table.
TEST_F(JournalViewTable, EachCellGivesTheNumberItShows) {
    const CDerived derived = *journal.GetRows()[0].Derive(TimeSource::Stopwatch);
    const struct {
        const char* name;
        int row;
        int column;
        std::optional<double> number;
    } cells[] = {
        {"run", 0, Column::kRun, 1.0},
        {"m", 0, Column::kMass, 0.2},
        {"t", 0, Column::kTime, 5.0},
        {"gate not reached", 5, Column::kGateTime, std::nullopt},
        {"no height", 6, Column::kHeight, std::nullopt},
        {"validity", 0, Column::kValidity, std::nullopt},
        {"I", 0, Column::kInertia, derived.inertia},
        {"difference", 0, Column::kDifference, derived.differencePercent},
        {"no derived values", 1, Column::kInertia, std::nullopt},
    };
    for (const auto& c : cells) {
        const QVariant number =
            Runs().model()->index(c.row, c.column).data(CTableCells::kNumberRole);
        EXPECT_EQ(c.number.has_value(), number.isValid()) << c.name;
        if (c.number && number.isValid()) {
            EXPECT_EQ(*c.number, number.toDouble()) << c.name;
        }
    }
}

struct StatusStep {
    const char* name;
    std::function<void(CJournal&, CJournalWindow&)> change;
    const char* text;
};

// How the journal is kept, as its keeper tells the window.
CJournalKeeping KeptAs(const char* document = "", const char* writeFailure = nullptr,
                       const char* unavailable = nullptr) {
    CJournalKeeping keeping;
    keeping.file = "/data/kalvex/journal.csv";
    keeping.document = document;
    if (writeFailure != nullptr) {
        keeping.writeFailure = writeFailure;
    }
    if (unavailable != nullptr) {
        keeping.unavailable = unavailable;
    }
    return keeping;
}

// Each change after the changes before it.
const StatusStep kStatusSteps[] = {
    {"empty", [](CJournal&, CJournalWindow&) {},
     "No runs yet: each STOP in the laboratory adds one."},
    {"one run",
     [](CJournal& journal, CJournalWindow&) {
         journal.OnStart();
         journal.OnStop(ReadingOf(kHeavy, 4000));
     },
     "1 run, 1 valid; changed since the last export"},
    {"exported", [](CJournal& journal, CJournalWindow&) { journal.MarkExported(); },
     "1 run, 1 valid; exported"},
    {"a continued run",
     [](CJournal& journal, CJournalWindow&) {
         journal.OnStart();
         journal.OnStop(ReadingOf(kHeavy, 1000));
     },
     "2 runs, 1 valid; changed since the last export"},
    {"kept in the data folder",
     [](CJournal&, CJournalWindow& window) { window.ShowKeeping(KeptAs()); },
     "2 runs, 1 valid; kept in the data folder, in no file of yours"},
    {"on a file of the student's",
     [](CJournal&, CJournalWindow& window) {
         window.ShowKeeping(KeptAs("/home/ada/lab/mine.kalvex.csv"));
     },
     "2 runs, 1 valid; every change is saved in mine.kalvex.csv"},
    {"its last write failed",
     [](CJournal&, CJournalWindow& window) {
         window.ShowKeeping(KeptAs("/home/ada/lab/mine.kalvex.csv", "No space left on device"));
     },
     "2 runs, 1 valid; the last change is not saved (see above)"},
    {"not kept",
     [](CJournal&, CJournalWindow& window) {
         window.ShowKeeping(KeptAs("", nullptr, "another laboratory keeps it"));
     },
     "2 runs, 1 valid; in memory only, not kept"},
};

class JournalViewStatus : public testing::TestWithParam<std::size_t> {};

// The status says where the runs are: in the file the journal is on, in the kept journal, or in
// memory only; without a keeper (the window alone), whether they were exported.
TEST_P(JournalViewStatus, CountsTheRunsAndSaysWhereTheyAreSaved) {
    CJournal journal;
    CJournalWindow window(journal);
    const QLabel& status = *window.findChild<QLabel*>("status");
    for (std::size_t i = 0; i < GetParam(); ++i) {
        kStatusSteps[i].change(journal, window);
        window.Refresh();
    }
    const StatusStep& step = kStatusSteps[GetParam()];
    step.change(journal, window);
    window.Refresh();
    EXPECT_EQ(step.text, status.text());
}

INSTANTIATE_TEST_SUITE_P(, JournalViewStatus, StepsOf(kStatusSteps), StepNamed(kStatusSteps));

TEST(JournalViewSeries, RepeatsOfValidRunsWithTheirMeanAndSpread) {
    CJournal journal;
    const auto run = [&journal](const CSetUp& setUp, int elapsedMs) {
        journal.OnNewExperiment();
        journal.OnStart();
        journal.OnStop(ReadingOf(setUp, elapsedMs));
    };
    run(kHeavy, 4000);
    run(kHeavy, 4100);
    journal.OnStart();  // continued: not a repeat
    journal.OnStop(ReadingOf(kHeavy, 9000));
    run(kHeavy, 4200);
    run(CSetUp{kAllCargo, 2, 20, 100.0}, 2100);
    CJournalWindow window(journal);
    const QTableView& table = *window.findChild<QTableView*>("seriesTable");
    ASSERT_EQ(2, table.model()->rowCount());
    const struct {
        const char* name;
        int row;
        int column;
        const char* text;
    } cells[] = {
        {"runs of the repeats", 0, CSeriesTable::kRuns, "1, 2, 4"},
        {"n", 0, CSeriesTable::kCount, "3"},
        {"mean t ± √((s² + u(t)²) / n)", 0, CSeriesTable::kMeanTime, "4.100 ± 0.077"},
        {"h ± u(h)", 0, CSeriesTable::kHeight, "1 ± 0.005"},
        {"deviation", 0, CSeriesTable::kTimeDeviation, "0.1"},
        {"big pulley", 1, CSeriesTable::kPulleyRadius, "0.04"},
        {"one run", 1, CSeriesTable::kCount, "1"},
        {"no deviation of one run", 1, CSeriesTable::kTimeDeviation, ""},
    };
    for (const auto& c : cells) {
        EXPECT_EQ(c.text, Cell(table, c.row, c.column)) << c.name;
    }
    EXPECT_TRUE(Cell(table, 0, CSeriesTable::kInertia).contains(" ± "));
    const CSeries& series = journal.GetSeries()[0];
    const double deviations =
        (series.derived->inertia - series.derived->inertiaTheory) / series.uncertainty->inertia;
    EXPECT_EQ(std::abs(deviations) <= 2.0,
              Cell(table, 0, CSeriesTable::kAgreement).startsWith("agrees"))
        << deviations;
}

}  // namespace

namespace {

// Whether every cell in sight shows its whole text, as the item delegate lays it out between the
// focus frame's margins of a cell a grid line narrower than its column; the last column, the
// note, stretches instead.
bool WholeTextsInSight(const CJournalTable& table) {
    const QFontMetrics metrics = table.fontMetrics();
    const int margins =
        2 * (table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1) + 1;
    const int last = table.rowAt(table.viewport()->height() - 1);
    for (int row = std::max(table.rowAt(0), 0); row <= last && row >= 0; ++row) {
        for (int column = 0; column + 1 < table.model()->columnCount(); ++column) {
            if (!table.isColumnHidden(column) &&
                metrics.horizontalAdvance(Cell(table, row, column)) + margins >
                    table.columnWidth(column)) {
                return false;
            }
        }
    }
    return true;
}

// Runs of long readings, more than the table shows at once: the table shows the last ones.
TEST_F(JournalWindowTest, TheColumnsFitTheTextsInSightAndTheLastRunIsInSight) {
    for (int i = 0; i < 40; ++i) {
        Run({kCargo20, 1, 20 + i % 3, 12.3456 + i}, 4000 + 10 * i);
    }
    ShowActive();
    EXPECT_TRUE(QTest::qWaitFor([this] { return WholeTextsInSight(Runs()); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([this] { return WholeTextsInSight(Series()); }, 5000));
    const int last = Runs().rowAt(Runs().viewport()->height() - 1);
    EXPECT_TRUE(last == -1 || last == Runs().RowCount() - 1) << "row " << last << " at the bottom";
}

}  // namespace
