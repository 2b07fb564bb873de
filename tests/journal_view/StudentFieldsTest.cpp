// The journal window's "Student:" and "Class:": reached by their mnemonics, each finished edit
// one step of the undo stack, and shown anew when the journal changes under them.

#include <QLabel>
#include <QLineEdit>

#include "JournalViewFixture.h"

namespace {

class StudentFields : public JournalWindowTest {
protected:
    QLineEdit& Name() { return Child<QLineEdit>("studentName"); }
    QLineEdit& Class() { return Child<QLineEdit>("studentClass"); }

    // Types `text` into `field` after what it holds and ends the edit with Enter.
    void Type(QLineEdit& field, const QString& text) {
        field.setFocus();
        QTest::keyClicks(&field, text);
        QTest::keyClick(&field, Qt::Key_Return);
    }
};

// Alt+S and Alt+A put the focus in the fields, whose labels say which they are.
TEST_F(StudentFields, TheMnemonicsReachTheFields) {
    ShowActive();
    for (const auto& [key, field] : {std::pair{Qt::Key_S, &Name()}, {Qt::Key_A, &Class()}}) {
        QTest::keyClick(&Window(), key, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([target = field] { return target->hasFocus(); }, 2000))
            << field->objectName().toStdString();
    }
}

// Each finished edit is one step, not each key; undone and redone, the journal and the field are
// as they were.
TEST_F(StudentFields, AFinishedEditIsOneStep) {
    ShowActive();
    Type(Name(), QStringLiteral("Ann, \"Nan\" =1+2"));
    Type(Class(), QStringLiteral("9b"));
    EXPECT_EQ((CStudent{"Ann, \"Nan\" =1+2", "9b"}), journal.GetStudent());
    EXPECT_EQ(2, Window().Edits().Stack().count()) << "one step each, not one per key";

    Click("undo");
    EXPECT_EQ((CStudent{"Ann, \"Nan\" =1+2", ""}), journal.GetStudent());
    EXPECT_EQ(QString(), Class().text());
    Click("undo");
    EXPECT_EQ(CStudent{}, journal.GetStudent());
    EXPECT_EQ(QString(), Name().text());
    Click("redo");
    EXPECT_EQ(QStringLiteral("Ann, \"Nan\" =1+2"), Name().text());

    Name().setFocus();
    QTest::keyClick(&Name(), Qt::Key_Return);
    EXPECT_EQ(2, Window().Edits().Stack().count()) << "an edit that changed nothing is no step";
}

// A new journal starts with no name; its undo brings the journal back with its own.
TEST_F(StudentFields, ANewJournalHasNone) {
    ShowActive();
    Type(Name(), QStringLiteral("Ann"));
    Click("newJournal");
    EXPECT_EQ(QString(), Name().text());
    EXPECT_EQ(CStudent{}, journal.GetStudent());
    Click("undo");
    EXPECT_EQ(QStringLiteral("Ann"), Name().text());
}

// A run recorded while the student types leaves the text being typed alone.
TEST_F(StudentFields, ARunWhileTypingLosesNothing) {
    ShowActive();
    Name().setFocus();
    QTest::keyClicks(&Name(), QStringLiteral("An"));
    Run(CSetUp{kAllCargo, 1, 20, 100.0}, 4000);
    Window().Refresh();
    EXPECT_EQ(QStringLiteral("An"), Name().text());
}

// The fields hold no more than the journal keeps.
TEST_F(StudentFields, HoldNoMoreThanTheJournalKeeps) {
    EXPECT_EQ(static_cast<int>(CStudent::kMaxCharacters), Name().maxLength());
    EXPECT_EQ(static_cast<int>(CStudent::kMaxCharacters), Class().maxLength());
}

}  // namespace
