#include "DialogTextFit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

namespace {

QRect ButtonRoom(const QAbstractButton* button, const QString& text) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button) != nullptr) {
        element = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(button) != nullptr) {
        element = QStyle::SE_RadioButtonContents;
    } else {
        option.features = QStyleOptionButton::AutoDefaultButton;
    }
    return button->style()->subElementRect(element, &option, button);
}

// The style places the title by the text's own width, so a title too wide for the frame shows
// as a label that leaves it.
QRect GroupTitleRoom(const QGroupBox* group, const QString& text) {
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = text;
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = group->alignment();
    const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxLabel, group);
    return group->rect().contains(label) ? label : QRect();
}

QString WithoutMnemonic(QString text) {
    return text.remove(QLatin1Char('&'));
}

}  // namespace

QRect DialogTextRoom(const QWidget* control, const QString& text) {
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
        return GroupTitleRoom(group, text);
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return ButtonRoom(button, text);
    }
    return control->rect();
}

bool DialogTextFits(const QWidget* control, const QString& text) {
    const QRect room = DialogTextRoom(control, text);
    const QFontMetrics metrics(control->font());
    return !room.isEmpty() && metrics.horizontalAdvance(WithoutMnemonic(text)) <= room.width() &&
           metrics.height() <= room.height();
}
