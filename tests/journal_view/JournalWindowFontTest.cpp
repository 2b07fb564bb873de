#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "JournalViewFixture.h"

namespace {

// The journal's window under the desktop's font, made large (16 pt, as a student with poor
// sight sets it): it lays itself out for it, and cuts no text. The application's font is the
// window's; the laboratory's dialog alone keeps its fitted font.
class JournalViewLargeFont : public JournalWindowTest {
protected:
    void SetUp() override {
        m_previous = QApplication::font();
        QFont large = m_previous;
        large.setPointSize(16);
        QApplication::setFont(large);
        Run(kHeavy, 4000);
        Run(kHeavy, 1000);
        journal.SetNote(0, "by eye");
        ShowActive();
        QApplication::processEvents();
    }
    void TearDown() override {
        window.reset();
        QApplication::setFont(m_previous);
    }

    QFont m_previous;
};

TEST_F(JournalViewLargeFont, NoLabelOrButtonIsCut) {
    EXPECT_EQ(16, Window().font().pointSize()) << "the desktop's font, not a fixed one";
    int checked = 0;
    for (const QLabel* label : Window().findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&Window()) || label->text().isEmpty()) {
            continue;
        }
        const QSize size = label->size();
        const int needed =
            label->wordWrap() ? label->heightForWidth(size.width()) : label->sizeHint().height();
        EXPECT_LE(needed, size.height()) << label->text().toStdString();
        if (!label->wordWrap()) {
            EXPECT_LE(label->sizeHint().width(), size.width()) << label->text().toStdString();
        }
        ++checked;
    }
    for (const QAbstractButton* button : Window().findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&Window()) || button->text().isEmpty()) {
            continue;
        }
        EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
        EXPECT_LE(button->sizeHint().height(), button->height()) << button->text().toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 20) << "the window's labels and buttons";
}

}  // namespace
