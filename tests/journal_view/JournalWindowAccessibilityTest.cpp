#include <QAbstractButton>
#include <QAccessible>
#include <QChartView>
#include <QKeySequence>
#include <QLabel>
#include <QMetaEnum>
#include <QSet>
#include <cstdio>

#include "JournalViewFixture.h"

namespace {

// The roles of what a student acts on or reads as a whole: each needs a name of its own.
bool NeedsAName(QAccessible::Role role) {
    switch (role) {
        case QAccessible::Button:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::PageTab:
        case QAccessible::Table:
        case QAccessible::Chart:
        case QAccessible::EditableText:
            return true;
        default:
            return false;
    }
}

// The mnemonic letter of a button's text ("&Copy": C), or 0 for none.
QChar Mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&') {
            if (text[i + 1] != u'&') {
                return text[i + 1].toLower();
            }
            ++i;
        }
    }
    return {};
}

class JournalViewAccessibility : public JournalWindowTest {
protected:
    // Every control in the accessible tree under `node` that is shown; the test prints them as
    // a dump of what a screen reader finds.
    void Collect(QAccessibleInterface* node, QList<QAccessibleInterface*>& found) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            if (child == nullptr || child->state().invisible) {
                continue;
            }
            if (NeedsAName(child->role())) {
                found.append(child);
            }
            // A table's cells are named by their headers; its own name is what counts here.
            if (child->role() != QAccessible::Table) {
                Collect(child, found);
            }
        }
    }
};

TEST_F(JournalViewAccessibility, EveryControlAndPaneHasAName) {
    for (const int position : {20, 40}) {
        Run(CSetUp{kAllCargo, 1, position, 100.0}, FallMs({kAllCargo, 1, position, 100.0}));
    }
    ShowActive();
    QList<QAccessibleInterface*> controls;
    Collect(QAccessible::queryAccessibleInterface(&Window()), controls);
    ASSERT_FALSE(controls.isEmpty());
    for (QAccessibleInterface* control : controls) {
        const QString name = control->text(QAccessible::Name);
        std::printf("%-13s %s\n",
                    QMetaEnum::fromType<QAccessible::Role>().valueToKey(control->role()),
                    qPrintable(name));
        EXPECT_FALSE(name.trimmed().isEmpty())
            << "a control of role " << control->role() << " without a name";
    }
    const QAccessibleInterface* runs = QAccessible::queryAccessibleInterface(&Runs());
    EXPECT_EQ(runs->text(QAccessible::Name), QStringLiteral("Runs"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&Series())->text(QAccessible::Name),
              QStringLiteral("Series of repeats"));
}

// Every button of the window can be pressed from the keyboard: by a mnemonic of its own or a
// shortcut; and no field's label takes a button's mnemonic, or another label's.
TEST_F(JournalViewAccessibility, EveryButtonHasItsOwnMnemonicOrAShortcut) {
    ShowActive();
    QSet<QChar> taken;
    for (const QLabel* label : Window().findChildren<QLabel*>()) {
        const QChar letter = Mnemonic(label->text());
        if (label->buddy() == nullptr || letter.isNull()) {
            continue;
        }
        EXPECT_FALSE(taken.contains(letter))
            << qPrintable(label->text()) << ": '" << QString(letter).toStdString() << "' twice";
        taken.insert(letter);
    }
    for (const QAbstractButton* button : Window().findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty()) {
            continue;  // the tab bar's scroll arrows and the like
        }
        const QChar letter = Mnemonic(button->text());
        if (letter.isNull()) {
            EXPECT_FALSE(button->shortcut().isEmpty()) << qPrintable(button->text());
            continue;
        }
        EXPECT_FALSE(taken.contains(letter))
            << qPrintable(button->text()) << ": '" << QString(letter).toStdString() << "' twice";
        taken.insert(letter);
    }
}

}  // namespace
