#include "TextContrast.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb color) {
    return 0.2126 * Linear(qRed(color)) + 0.7152 * Linear(qGreen(color)) +
           0.0722 * Linear(qBlue(color));
}

QRect ButtonTextRect(QAbstractButton& button, QStyle::SubElement element) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(element, &option, &button);
}

QRect GroupBoxTitleRect(QGroupBox& box) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    option.textAlignment = box.alignment();
    return box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                       &box);
}

// Where the style draws the widget's text, in its own coordinates.
QRect TextRect(QWidget& widget) {
    if (auto* check = qobject_cast<QCheckBox*>(&widget)) {
        return ButtonTextRect(*check, QStyle::SE_CheckBoxContents);
    }
    if (auto* radio = qobject_cast<QRadioButton*>(&widget)) {
        return ButtonTextRect(*radio, QStyle::SE_RadioButtonContents);
    }
    if (auto* button = qobject_cast<QPushButton*>(&widget)) {
        return ButtonTextRect(*button, QStyle::SE_PushButtonContents);
    }
    if (auto* box = qobject_cast<QGroupBox*>(&widget)) {
        return GroupBoxTitleRect(*box);
    }
    if (qobject_cast<QLineEdit*>(&widget) != nullptr) {
        return widget.rect().adjusted(3, 3, -3, -3);  // inside the frame
    }
    return widget.rect();
}

QString TextOf(QWidget& widget) {
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        return label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        return button->text();
    }
    if (auto* box = qobject_cast<QGroupBox*>(&widget)) {
        return box->title();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        return edit->text();
    }
    return widget.objectName();
}

}  // namespace

double ContrastRatio(QRgb first, QRgb second) {
    const double a = Luminance(first);
    const double b = Luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

namespace {

std::unordered_map<QRgb, int> ColourCounts(const QImage& image) {
    std::unordered_map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y) | 0xFF000000u];
        }
    }
    return counts;
}

QRgb MostFrequentOf(const std::unordered_map<QRgb, int>& counts) {
    if (counts.empty()) {
        return qRgb(0, 0, 0);
    }
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

}  // namespace

QRgb MostFrequentColour(const QImage& image) {
    return MostFrequentOf(ColourCounts(image));
}

double TextContrastOf(const QImage& image) {
    const std::unordered_map<QRgb, int> counts = ColourCounts(image);
    const QRgb background = MostFrequentOf(counts);
    double highest = 1.0;
    for (const auto& [color, count] : counts) {
        highest = std::max(highest, ContrastRatio(color, background));
    }
    return highest;
}

testing::AssertionResult TextReads(QWidget& widget, double minimum) {
    const QRect region = TextRect(widget).intersected(widget.rect());
    const QImage image = widget.grab(region).toImage();
    const double contrast = TextContrastOf(image);
    if (contrast >= minimum) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << widget.metaObject()->className() << " \"" << TextOf(widget).toStdString()
           << "\": its text contrasts with its background by " << contrast << ", not " << minimum;
}
