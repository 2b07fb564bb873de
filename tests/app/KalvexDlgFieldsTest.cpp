#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "KalvexDlg.h"
#include "LabDialog.h"
#include "MessageRecorder.h"
#include "Resource.h"
#include "ResourceLoad.h"
#include "RowName.h"

namespace {

int IdOf(const QWidget* widget) {
    const CWnd* window = CWnd::FromHandle(CWnd::HandleOf(widget));
    return window != nullptr ? window->GetDlgCtrlID() : 0;
}

std::string KindOf(const QWidget* widget) {
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        return button->isDefault() ? "default button" : "button";
    }
    if (qobject_cast<const QCheckBox*>(widget) != nullptr) {
        return "check box";
    }
    if (qobject_cast<const QRadioButton*>(widget) != nullptr) {
        return "radio button";
    }
    if (qobject_cast<const QLineEdit*>(widget) != nullptr) {
        return "edit";
    }
    if (qobject_cast<const QSlider*>(widget) != nullptr) {
        return "slider";
    }
    if (qobject_cast<const QGroupBox*>(widget) != nullptr) {
        return "group box";
    }
    if (qobject_cast<const QLabel*>(widget) != nullptr) {
        return "label";
    }
    return "other";
}

std::string TextOf(const QWidget* widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text().toStdString();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        return group->title().toStdString();
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text().toStdString();
    }
    return "";
}

// The controls of the dialog in the order they were made, which is the template's.
std::vector<QWidget*> Controls(const CDialog& dialog) {
    std::vector<QWidget*> controls;
    for (QWidget* child : dialog.GetWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (KindOf(child) != "other") {
            controls.push_back(child);
        }
    }
    return controls;
}

// A dialog built as OnInitDialog's base step leaves it, under the laboratory's application.
class KalvexDlgFields : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dialog.Create()); }

    void ShowActive() {
        m_dialog.ShowWindow(SW_SHOW);
        m_dialog.GetWidget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_dialog.GetWidget()));
    }

    CLabApp m_app;
    CMessageRecorder m_messages;
    CLabDlg m_dialog;
};

struct ControlRow {
    const char* kind;
    int id;
    const char* text;  // nullptr for fields and the slider
    QRect pixels;
};

TEST_F(KalvexDlgFields, TemplateGivesEveryControlItsIdTextKindAndPixels) {
    const ControlRow rows[] = {
        {"default button", IDOK, "OK", {796, 11, 75, 22}},
        {"button", IDCANCEL, "Cancel", {796, 37, 75, 22}},
        {"button", static_cast<int>(ID_HELP), "&Help", {796, 65, 75, 22}},
        {"button", IDC_START, "START", {796, 152, 75, 22}},
        {"label", IDC_STATIC, "h, sm", {813, 206, 27, 13}},
        {"edit", IDC_HEIGHT, nullptr, {811, 227, 60, 22}},
        {"button", IDC_STOP, "STOP", {796, 178, 75, 22}},
        {"label", IDC_STATIC, "time, s", {817, 263, 54, 19}},
        {"edit", IDC_TIME, nullptr, {784, 282, 87, 22}},
        {"slider", IDC_SLIDER, nullptr, {721, 552, 150, 24}},
        {"label", IDC_STATIC, "Set the R value using the slider", {715, 534, 156, 13}},
        {"edit", IDC_RADIUS, nullptr, {780, 606, 60, 22}},
        {"label", IDC_STATIC, "R, m", {793, 586, 24, 13}},
        {"group box", IDC_STATIC, "Set of cargoes", {792, 313, 79, 125}},
        {"check box", IDC_CARGO20, "20 grams", {796, 334, 67, 16}},
        {"check box", IDC_CARGO30, "30 grams", {796, 357, 67, 16}},
        {"check box", IDC_CARGO40, "40 grams", {796, 378, 67, 16}},
        {"check box", IDC_CARGO50, "50 grams", {796, 399, 67, 16}},
        {"check box", IDC_CARGO60, "60 grams", {796, 419, 67, 16}},
        {"edit", IDC_MASS, nullptr, {801, 469, 60, 22}},
        {"label", IDC_STATIC, "General cargoes massa, kg", {723, 448, 133, 13}},
        {"group box", IDC_STATIC, "The choice of the pulley", {565, 547, 136, 81}},
        {"radio button", IDC_SMALL_PULLEY, "Small pulley", {570, 563, 79, 16}},
        {"radio button", IDC_BIG_PULLEY, "Big pulley", {568, 586, 69, 16}},
        {"button", IDC_NEW_EXPERIMENT, "New experiment", {775, 123, 96, 22}},
    };
    const std::vector<QWidget*> controls = Controls(m_dialog);
    ASSERT_EQ(controls.size(), std::size(rows));
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlRow& row = rows[i];
        const std::string name = "control " + std::to_string(i) + " (id " + std::to_string(row.id) +
                                 ", " + (row.text ? row.text : "") + ")";
        EXPECT_EQ(KindOf(controls[i]), row.kind) << name;
        EXPECT_EQ(IdOf(controls[i]), row.id) << name;
        if (row.text != nullptr) {
            EXPECT_EQ(TextOf(controls[i]), row.text) << name;
        }
        EXPECT_EQ(controls[i]->geometry(), row.pixels) << name;
    }
}

TEST_F(KalvexDlgFields, TheWindowIsFixedAt882By640WithItsCaption) {
    CRect client;
    m_dialog.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 882, 640));
    QWidget* window = m_dialog.GetWidget();
    EXPECT_EQ(window->minimumSize(), QSize(882, 640));
    EXPECT_EQ(window->maximumSize(), QSize(882, 640));
    EXPECT_EQ(window->windowTitle().toStdString(), "Kalvex pendulum");
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(235, 235, 235));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

// The room a control leaves its text, as the style lays it out.
QRect TextRoom(const QWidget* widget) {
    const QStyle* style = widget->style();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement element = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox*>(widget) != nullptr) {
            element = QStyle::SE_CheckBoxContents;
        } else if (qobject_cast<const QRadioButton*>(widget) != nullptr) {
            element = QStyle::SE_RadioButtonContents;
        } else {
            option.features = QStyleOptionButton::AutoDefaultButton;
        }
        return style->subElementRect(element, &option, widget);
    }
    return widget->rect();
}

TEST_F(KalvexDlgFields, EveryTextFitsItsBox) {
    ASSERT_EQ(QFontInfo(m_dialog.GetWidget()->font()).family().toStdString(),
              "DejaVu Sans Condensed")
        << "the dialog font is missing (Debian package fonts-dejavu-extra)";
    for (const QWidget* control : Controls(m_dialog)) {
        const std::string text = TextOf(control);
        if (text.empty()) {
            continue;
        }
        const QFontMetrics metrics(control->font());
        const QString shown = QString::fromStdString(text).remove('&');
        if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            option.textAlignment = group->alignment();
            const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                               QStyle::SC_GroupBoxLabel, group);
            EXPECT_TRUE(group->rect().contains(label)) << text;
            EXPECT_LE(metrics.horizontalAdvance(shown), label.width()) << text;
            continue;
        }
        const QRect room = TextRoom(control);
        EXPECT_LE(metrics.horizontalAdvance(shown), room.width())
            << "\"" << text << "\" in " << room.width() << " pixels";
        EXPECT_LE(metrics.height(), room.height())
            << "\"" << text << "\" in " << room.height() << " pixels";
    }
}

TEST_F(KalvexDlgFields, TabFollowsTheTemplateAndSkipsTheRadioButtons) {
    ShowActive();
    const std::vector<int> expected = {
        IDOK,
        IDCANCEL,
        static_cast<int>(ID_HELP),
        IDC_START,
        IDC_HEIGHT,
        IDC_STOP,
        IDC_TIME,
        IDC_SLIDER,
        IDC_RADIUS,
        IDC_CARGO20,
        IDC_CARGO30,
        IDC_CARGO40,
        IDC_CARGO50,
        IDC_CARGO60,
        IDC_MASS,
        IDC_NEW_EXPERIMENT,
        IDOK,
    };
    std::vector<int> order{IdOf(QApplication::focusWidget())};
    while (order.size() < expected.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.push_back(IdOf(QApplication::focusWidget()));
    }
    EXPECT_EQ(order, expected);
}

TEST_F(KalvexDlgFields, StartWithZerosInEveryFieldTheSliderBoundAndNothingMarked) {
    CLabDlg fresh;
    EXPECT_EQ(fresh.m_dHeight, 0.0);
    EXPECT_EQ(fresh.m_dTime, 0.0);
    EXPECT_EQ(fresh.m_dR, 0.0);
    EXPECT_EQ(fresh.m_dTotalMass, 0.0);
    EXPECT_EQ(fresh.m_hIcon, LoadIcon(IDR_MAINFRAME));
    EXPECT_NE(fresh.m_hIcon, nullptr);

    for (int id : {IDC_HEIGHT, IDC_TIME, IDC_RADIUS, IDC_MASS}) {
        EXPECT_EQ(m_dialog.Text(id), "0") << "field " << id;
    }
    EXPECT_EQ(m_dialog.GetDlgItem(IDC_SLIDER), &m_dialog.m_slider);
    for (int id : {IDC_CARGO20, IDC_CARGO30, IDC_CARGO40, IDC_CARGO50, IDC_CARGO60,
                   IDC_SMALL_PULLEY, IDC_BIG_PULLEY}) {
        const auto* button = qobject_cast<QAbstractButton*>(m_dialog.GetDlgItem(id)->GetWidget());
        EXPECT_FALSE(button->isChecked()) << "button " << id;
    }
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(KalvexDlgFields, WritesEachMemberIntoItsField) {
    m_dialog.m_dHeight = 12.34;
    m_dialog.m_dTime = 1.23;
    m_dialog.m_dR = 0.1375;
    m_dialog.m_dTotalMass = 0.2;
    ASSERT_TRUE(m_dialog.UpdateData(FALSE));
    EXPECT_EQ(m_dialog.Text(IDC_HEIGHT), "12.34");
    EXPECT_EQ(m_dialog.Text(IDC_TIME), "1.23");
    EXPECT_EQ(m_dialog.Text(IDC_RADIUS), "0.1375");
    EXPECT_EQ(m_dialog.Text(IDC_MASS), "0.2");
}

struct ExchangeCase {
    const char* name;
    const char* height;
    const char* time;
    const char* radius;
    const char* mass;
    const char* message;  // nullptr: accepted
    int refusedField;
    // The members afterwards; before they are 10, 1, 2 and 3.
    double heightAfter;
    double timeAfter;
    double radiusAfter;
    double massAfter;
};

void PrintTo(const ExchangeCase& row, std::ostream* os) {
    *os << row.name;
}

const ExchangeCase kExchangeCases[] = {
    {"all accepted", " 12 ", "0.0", ".5", "150", nullptr, 0, 12, 0, 0.5, 150},
    {"h not a number", "abc", "5", "6", "7", "Please enter a number.", IDC_HEIGHT, 10, 1, 2, 3},
    {"h above the range", "150.5", "5", "6", "7", "Please enter a number between 0 and 150.",
     IDC_HEIGHT, 150.5, 1, 2, 3},
    {"h below the range", "-1", "5", "6", "7", "Please enter a number between 0 and 150.",
     IDC_HEIGHT, -1, 1, 2, 3},
    {"h far above", "1e3", "5", "6", "7", "Please enter a number between 0 and 150.", IDC_HEIGHT,
     1000, 1, 2, 3},
    {"time not a number", "12", "x", "6", "7", "Please enter a number.", IDC_TIME, 12, 1, 2, 3},
    {"R with a comma", "12", "5", "0,1", "7", "Please enter a number.", IDC_RADIUS, 12, 5, 2, 3},
    {"mass empty", "12", "5", "6", "", "Please enter a number.", IDC_MASS, 12, 5, 6, 3},
};

class KalvexDlgFieldsExchange : public KalvexDlgFields,
                                public testing::WithParamInterface<ExchangeCase> {};

TEST_P(KalvexDlgFieldsExchange, ReadsTheFieldsInOrderAndStopsAtTheFirstRefusal) {
    const ExchangeCase& row = GetParam();
    ShowActive();
    m_dialog.m_dHeight = 10;
    m_dialog.m_dTime = 1;
    m_dialog.m_dR = 2;
    m_dialog.m_dTotalMass = 3;
    m_dialog.Field(IDC_HEIGHT)->setText(row.height);
    m_dialog.Field(IDC_TIME)->setText(row.time);
    m_dialog.Field(IDC_RADIUS)->setText(row.radius);
    m_dialog.Field(IDC_MASS)->setText(row.mass);
    m_dialog.GetDlgItem(IDOK)->SetFocus();
    m_messages.Clear();

    const BOOL accepted = m_dialog.UpdateData(TRUE);

    EXPECT_EQ(accepted, row.message == nullptr ? TRUE : FALSE);
    EXPECT_DOUBLE_EQ(m_dialog.m_dHeight, row.heightAfter);
    EXPECT_DOUBLE_EQ(m_dialog.m_dTime, row.timeAfter);
    EXPECT_DOUBLE_EQ(m_dialog.m_dR, row.radiusAfter);
    EXPECT_DOUBLE_EQ(m_dialog.m_dTotalMass, row.massAfter);
    if (row.message == nullptr) {
        EXPECT_TRUE(m_messages.Texts().empty());
        return;
    }
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{row.message});
    QLineEdit* refused = m_dialog.Field(row.refusedField);
    EXPECT_EQ(QApplication::focusWidget(), refused);
    EXPECT_EQ(refused->selectedText(), refused->text());
}

INSTANTIATE_TEST_SUITE_P(, KalvexDlgFieldsExchange, testing::ValuesIn(kExchangeCases), RowNamed());

TEST_F(KalvexDlgFields, TheNextWriteAfterARefusedHeightShowsTheLastAcceptedOne) {
    m_dialog.Field(IDC_HEIGHT)->setText("12.5");
    ASSERT_TRUE(m_dialog.UpdateData(TRUE));
    m_dialog.Field(IDC_HEIGHT)->setText("abc");
    ASSERT_FALSE(m_dialog.UpdateData(TRUE));
    EXPECT_DOUBLE_EQ(m_dialog.m_dHeight, 12.5);

    ASSERT_TRUE(m_dialog.UpdateData(FALSE));
    EXPECT_EQ(m_dialog.Text(IDC_HEIGHT), "12.5");
}

}  // namespace
