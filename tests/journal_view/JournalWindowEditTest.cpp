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
            Run(kHeavy, 3900 + 10 * i);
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

TEST_F(JournalViewEdit, ClearAsksFirst) {
    const struct {
        const char* name;
        bool answer;
        std::size_t rowsAfter;
    } answers[] = {
        {"no keeps the rows", false, 5},
        {"yes clears the journal", true, 0},
    };
    for (const auto& a : answers) {
        prompts.questions.clear();
        prompts.confirmation = a.answer;
        Click("clearJournal");
        ASSERT_EQ(1, prompts.questions.size()) << a.name;
        EXPECT_TRUE(prompts.questions.front().contains("5 runs")) << a.name;
        EXPECT_EQ(a.rowsAfter, journal.GetRows().size()) << a.name;
        EXPECT_EQ(static_cast<int>(a.rowsAfter), Runs().RowCount()) << a.name;
    }
    Run(kHeavy, 3900);
    EXPECT_EQ(1, journal.GetRows().front().run) << "numbering starts again";
}

}  // namespace
