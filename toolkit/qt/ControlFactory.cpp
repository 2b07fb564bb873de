#include "ControlFactory.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

#include "DialogTextFit.h"
#include "IconImage.h"
#include "ResourceLoad.h"
#include "TrackBar.h"
#include "Translations.h"
#include "Wnd.h"

namespace {

constexpr int kNoId = -1;  // labels, group boxes and icons

// The classic slider's range before the program sets one.
constexpr int kDefaultSliderMax = 100;
constexpr int kDefaultPageSize = kDefaultSliderMax / 5;

QString TextOf(const DialogItem& item) {
    return QString::fromUtf8(item.text != nullptr ? item.text : "");
}

LPARAM HandleParam(const QWidget* widget) {
    return reinterpret_cast<LPARAM>(CWnd::HandleOf(widget));
}

void NotifyCommand(CWnd& dialog, int id, UINT code, const QWidget* source) {
    dialog.NotifyFromControl(WM_COMMAND, MAKEWPARAM(static_cast<UINT>(id), code),
                             HandleParam(source));
}

QWidget* MakeButton(const DialogItem& item, CWnd& dialog, QAbstractButton* button) {
    if (item.id != kNoId) {
        QObject::connect(
            button, &QAbstractButton::clicked, button,
            [&dialog, id = item.id, button] { NotifyCommand(dialog, id, BN_CLICKED, button); });
    }
    return button;
}

QWidget* MakePushButton(const DialogItem& item, CWnd& dialog, QWidget* parent) {
    auto* button = new QPushButton(TextOf(item), parent);
    button->setAutoDefault(true);
    button->setDefault(item.kind == ControlKind::DefPushButton);
    return MakeButton(item, dialog, button);
}

QWidget* MakeEdit(const DialogItem& item, CWnd& dialog, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    if (item.id != kNoId) {
        QObject::connect(edit, &QLineEdit::textEdited, edit, [&dialog, id = item.id, edit] {
            NotifyCommand(dialog, id, EN_UPDATE, edit);
            NotifyCommand(dialog, id, EN_CHANGE, edit);
        });
    }
    return edit;
}

QWidget* MakeSlider(const DialogItem& item, CWnd& dialog, QWidget* parent) {
    auto* slider = new CTrackBar(parent);
    slider->setRange(0, kDefaultSliderMax);
    slider->setPageStep(kDefaultPageSize);
    slider->setTickPosition(QSlider::NoTicks);
    if (item.id != kNoId) {
        slider->SetSink([&dialog, slider](UINT code, UINT position) {
            dialog.NotifyFromControl(WM_HSCROLL, MAKEWPARAM(code, position), HandleParam(slider));
        });
    }
    return slider;
}

QWidget* MakeLabel(const DialogItem& item, QWidget* parent) {
    auto* label = new QLabel(TextOf(item), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

QWidget* MakeIcon(const DialogItem& item, QWidget* parent) {
    auto* label = new QLabel(parent);
    if (HICON icon = LoadIcon(static_cast<UINT>(item.iconId))) {
        label->setPixmap(QPixmap::fromImage(icon->large));
    }
    return label;
}

QWidget* MakeWidget(const DialogItem& item, CWnd& dialog, QWidget* parent) {
    switch (item.kind) {
        case ControlKind::DefPushButton:
        case ControlKind::PushButton:
            return MakePushButton(item, dialog, parent);
        case ControlKind::CheckBox:
            return MakeButton(item, dialog, new QCheckBox(TextOf(item), parent));
        case ControlKind::RadioButton:
            return MakeButton(item, dialog, new QRadioButton(TextOf(item), parent));
        case ControlKind::Edit:
            return MakeEdit(item, dialog, parent);
        case ControlKind::Slider:
            return MakeSlider(item, dialog, parent);
        case ControlKind::GroupBox:
            return new QGroupBox(TextOf(item), parent);
        case ControlKind::Icon:
            return MakeIcon(item, parent);
        case ControlKind::Label:
            break;
    }
    return MakeLabel(item, parent);
}

// Controls with the tab-stop style take the focus from Tab and from the mouse; buttons, fields
// and sliders without it only from the mouse (and, for radio buttons, the arrow keys within
// their group); labels, group boxes and icons never.
Qt::FocusPolicy FocusPolicyOf(const DialogItem& item) {
    switch (item.kind) {
        case ControlKind::Label:
        case ControlKind::GroupBox:
        case ControlKind::Icon:
            return Qt::NoFocus;
        default:
            return (item.style & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus;
    }
}

void SetControlText(QWidget* widget, const QString& text) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(text);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
    }
}

// The template's text is the original: a translation replaces it only where it fits the box.
void ShowTranslation(const DialogItem& item, const char* context, QWidget* widget) {
    if (item.text == nullptr || *item.text == '\0' || item.kind == ControlKind::Icon) {
        return;
    }
    const QString translation = Translate(context, item.text);
    if (translation != TextOf(item) && DialogTextFits(widget, translation)) {
        SetControlText(widget, translation);
    }
}

}  // namespace

QRect DialogItemGeometry(const DialogItem& item) {
    return {DialogUnitsToPixelsX(item.x), DialogUnitsToPixelsY(item.y),
            DialogUnitsToPixelsX(item.cx), DialogUnitsToPixelsY(item.cy)};
}

QWidget* CreateControlWidget(const DialogItem& item, CWnd& dialog, const char* context) {
    QWidget* widget = MakeWidget(item, dialog, dialog.GetWidget());
    widget->setFocusPolicy(FocusPolicyOf(item));
    if (item.kind == ControlKind::Icon) {
        widget->setGeometry(QRect(DialogItemGeometry(item).topLeft(), widget->sizeHint()));
    } else {
        widget->setGeometry(DialogItemGeometry(item));
    }
    ShowTranslation(item, context, widget);
    return widget;
}

namespace {

bool IsNamedByALabel(const DialogItem& item) {
    return item.kind == ControlKind::Edit || item.kind == ControlKind::Slider;
}

// How far the label's bottom edge lies above the field's top edge, in dialog units; nothing
// when it does not stand just above the field.
std::optional<int> GapAbove(const DialogItem& label, const DialogItem& field) {
    const int gap = field.y - (label.y + label.cy);
    const bool overlaps = label.x < field.x + field.cx && field.x < label.x + label.cx;
    if (label.kind != ControlKind::Label || !overlaps || gap < 0 || gap > kLabelGap) {
        return std::nullopt;
    }
    return gap;
}

}  // namespace

void TieLabelsToFields(std::span<const DialogItem> items, std::span<QWidget* const> widgets) {
    for (std::size_t field = 0; field < items.size(); ++field) {
        if (!IsNamedByALabel(items[field])) {
            continue;
        }
        std::optional<std::size_t> nearest;
        int nearestGap = kLabelGap + 1;
        for (std::size_t label = 0; label < items.size(); ++label) {
            const std::optional<int> gap = GapAbove(items[label], items[field]);
            if (gap && *gap < nearestGap) {
                nearest = label;
                nearestGap = *gap;
            }
        }
        if (nearest) {
            static_cast<QLabel*>(widgets[*nearest])->setBuddy(widgets[field]);
        }
    }
}
