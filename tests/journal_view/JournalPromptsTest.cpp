#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "JournalPrompts.h"

namespace {

constexpr int kPollMs = 10;
constexpr int kMaxPolls = 500;  // 5 s for the box to show up

// Once the message box runs, hands it to `answer`; a box that never shows up is left to the
// test's time-out, one that shows up but is not answered is closed after the bound.
void WhenBoxShows(std::function<void(QMessageBox&)> answer) {
    auto* timer = new QTimer;
    auto polls = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, polls, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && box->isVisible()) {
            timer->stop();
            timer->deleteLater();
            answer(*box);
        } else if (++*polls > kMaxPolls) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(kPollMs);
}

QAbstractButton* ButtonWithText(QMessageBox& box, const QString& text) {
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

TEST(JournalViewPrompts, ClosingQuestionMapsEachButtonToItsAnswer) {
    const struct {
        const char* name;
        std::function<void(QMessageBox&)> answer;
        CloseAnswer expected;
    } cases[] = {
        {"Export", [](QMessageBox& box) { ButtonWithText(box, "&Export...")->click(); },
         CloseAnswer::Export},
        {"Discard", [](QMessageBox& box) { ButtonWithText(box, "&Discard")->click(); },
         CloseAnswer::Discard},
        {"Cancel", [](QMessageBox& box) { box.button(QMessageBox::Cancel)->click(); },
         CloseAnswer::Cancel},
        {"Esc", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); },
         CloseAnswer::Cancel},
        {"Enter takes the default", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); },
         CloseAnswer::Export},
    };
    const CJournalPrompts prompts = CJournalPrompts::Standard();
    for (const auto& c : cases) {
        WhenBoxShows(c.answer);
        EXPECT_EQ(c.expected, prompts.askOnClose(nullptr, "Export them before closing?")) << c.name;
    }
}

TEST(JournalViewPrompts, ConfirmationIsYesOnlyWhenTheStudentSaysSo) {
    const struct {
        const char* name;
        std::function<void(QMessageBox&)> answer;
        bool expected;
    } cases[] = {
        {"Yes", [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, true},
        {"No", [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, false},
        {"Enter takes No", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, false},
    };
    const CJournalPrompts prompts = CJournalPrompts::Standard();
    for (const auto& c : cases) {
        WhenBoxShows(c.answer);
        EXPECT_EQ(c.expected, prompts.confirm(nullptr, "Remove all 5 runs?")) << c.name;
    }
}

}  // namespace
