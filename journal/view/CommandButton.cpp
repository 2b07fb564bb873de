#include "CommandButton.h"

#include <QPushButton>

QPushButton* MakeCommandButton(const QString& text, const QString& objectName,
                               const QString& toolTip) {
    auto* button = new QPushButton(text);
    button->setObjectName(objectName);
    button->setToolTip(toolTip);
    button->setAutoDefault(false);
    return button;
}
