#include <QApplication>
#include <QTest>

#include "JournalViewFixture.h"

namespace {

class JournalViewKeyboard : public JournalWindowTest {};

// Tab moves on through the window's controls; inside a table the arrows move between cells.
TEST_F(JournalViewKeyboard, TabLeavesEachTableAndTheArrowsMoveWithinIt) {
    Run(kHeavy, 4000);
    Run(kHeavy, 4100);
    ShowActive();
    for (QTableView* table :
         {static_cast<QTableView*>(&Runs()), static_cast<QTableView*>(&Series())}) {
        table->setFocus();
        table->setCurrentIndex(table->model()->index(0, 0));
        ASSERT_EQ(QApplication::focusWidget(), table) << table->objectName().toStdString();
        QTest::keyClick(table, Qt::Key_Right);
        EXPECT_EQ(table->currentIndex().column(), 1) << table->objectName().toStdString();
        QTest::keyClick(table, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), table)
            << table->objectName().toStdString() << ": Tab stayed in the table";
    }
}

}  // namespace
