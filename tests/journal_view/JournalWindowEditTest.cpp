#include <QItemSelectionModel>
#include <ostream>

#include "JournalViewFixture.h"
#include "RowName.h"
#include "RunTable.h"

namespace {

// Five valid runs, numbered 1 to 5.
class JournalViewEdit : public JournalWindowTest {
protected:
    void SetUp() override {
        for (int i = 0; i < 5; ++i) {
            Run(kHeavy, 4000 + 10 * i);
        }
    }

    std::vector<int> RunNumbers() const {
        std::vector<int> runs;
        for (const CJournalRow& row : journal.GetRows()) {
            runs.push_back(row.run);
        }
        return runs;
    }

    void Select(std::initializer_list<int> rows) {
        Runs().clearSelection();
        for (const int row : rows) {
            Runs().selectionModel()->select(
                Runs().model()->index(row, 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
};

// A way of deleting: a button clicked, or the Delete key in the table.
struct DeleteWay {
    const char* name;
    const char* button;  // none: the key
};

void PrintTo(const DeleteWay& way, std::ostream* os) {
    *os << way.name;
}

const DeleteWay kDeleteWays[] = {
    {"button", "deleteRows"},
    {"Delete key in the table", nullptr},
};

class JournalViewEditDelete : public JournalViewEdit,
                              public testing::WithParamInterface<DeleteWay> {};

TEST_P(JournalViewEditDelete, DeletesTheSelectedRows) {
    const DeleteWay& way = GetParam();
    ShowActive();
    Window().Refresh();
    Select({1, 3});
    if (way.button != nullptr) {
        Click(way.button);
    } else {
        Runs().setFocus();
        QTest::keyClick(&Runs(), Qt::Key_Delete);
    }
    EXPECT_EQ((std::vector<int>{1, 3, 5}), RunNumbers());
    EXPECT_EQ(3, Runs().RowCount());
    EXPECT_EQ("5", Cell(Runs(), 2, CRunTable::kRun));
    EXPECT_FALSE(Runs().selectionModel()->hasSelection());
}

INSTANTIATE_TEST_SUITE_P(, JournalViewEditDelete, testing::ValuesIn(kDeleteWays), RowNamed());

TEST_F(JournalViewEdit, DeleteOutsideTheTableOfRunsRemovesNothing) {
    ShowActive();
    Select({0});
    Series().setFocus();
    QTest::keyClick(&Series(), Qt::Key_Delete);
    EXPECT_EQ(5u, journal.GetRows().size());
}

TEST_F(JournalViewEdit, DeleteButtonOnlyWithASelection) {
    Runs().clearSelection();
    EXPECT_FALSE(Child<QAbstractButton>("deleteRows").isEnabled());
    Select({2});
    EXPECT_TRUE(Child<QAbstractButton>("deleteRows").isEnabled());
}

// Delete asks nothing: Undo brings the rows back where they were, notes and all, and Redo
// deletes them again.
TEST_F(JournalViewEdit, UndoBringsDeletedRowsBackWithTheirNotes) {
    ShowActive();
    Window().Edits().SetNote(1, "by eye");
    Select({1});
    Runs().setFocus();
    QTest::keyClick(&Runs(), Qt::Key_Delete);
    EXPECT_EQ((std::vector<int>{1, 3, 4, 5}), RunNumbers());
    EXPECT_TRUE(prompts.questions.isEmpty()) << "no question";
    QTest::keyClick(&Runs(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5}), RunNumbers());
    EXPECT_EQ("by eye", Cell(Runs(), 1, CRunTable::kNote));
    QTest::keyClick(&Runs(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ("", Cell(Runs(), 1, CRunTable::kNote)) << "the note undone next";
    Click("redo");
    Click("redo");
    EXPECT_EQ((std::vector<int>{1, 3, 4, 5}), RunNumbers());
    EXPECT_FALSE(Child<QAbstractButton>("redo").isEnabled()) << "nothing left to redo";
}

// A run left out for the student's reason shows it greyed; Take back lets it count again, and
// each is a step of its own.
TEST_F(JournalViewEdit, LeaveOutWithAReasonAndTakeBack) {
    Select({0});
    EXPECT_TRUE(Child<QAbstractButton>("leaveOut").isEnabled());
    EXPECT_FALSE(Child<QAbstractButton>("takeBack").isEnabled());
    const std::size_t valid = journal.CountValid();
    prompts.reason.reset();
    Click("leaveOut");
    EXPECT_TRUE(journal.GetRows()[0].IsValid()) << "the student cancelled";
    prompts.reason = QStringLiteral("the thread slipped");
    Click("leaveOut");
    EXPECT_EQ("left out: the thread slipped", Cell(Runs(), 0, CRunTable::kValidity));
    EXPECT_EQ(valid - 1, journal.CountValid());
    EXPECT_TRUE(Child<QAbstractButton>("takeBack").isEnabled()) << "the run is still selected";
    Click("takeBack");
    EXPECT_EQ("valid", Cell(Runs(), 0, CRunTable::kValidity));
    Click("undo");
    EXPECT_EQ("left out: the thread slipped", Cell(Runs(), 0, CRunTable::kValidity));
    Click("undo");
    EXPECT_EQ("valid", Cell(Runs(), 0, CRunTable::kValidity));
}

// A run stopped before the marker is out of the series until one action takes it in.
TEST_F(JournalViewEdit, ARunNotReachedIsTakenInWithOneAction) {
    Run(kHeavy, 3000);
    Window().Refresh();
    const int last = Runs().RowCount() - 1;
    EXPECT_EQ("not reached", Cell(Runs(), last, CRunTable::kValidity));
    const std::size_t valid = journal.CountValid();
    Select({last});
    Click("takeBack");
    EXPECT_EQ("taken in, not reached", Cell(Runs(), last, CRunTable::kValidity));
    EXPECT_EQ(valid + 1, journal.CountValid());
}

}  // namespace
