#pragma once

// Helpers that act on dialogs as a user would: a modal run with something done inside it, the
// window menu opened with a right click, a choice from the menu that opens next, the slider's
// thumb found where the style draws it.

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "Dialog.h"

// What DoModal returns when the guard had to end the run.
constexpr INT_PTR kModalTimedOut = -2;

// Runs the dialog modally and calls `inside` once the run has started. A dialog that does not
// close within the bound is ended by a guard timer with kModalTimedOut, so that the test fails
// instead of hanging.
inline INT_PTR RunModal(CDialog& dialog, const std::function<void()>& inside) {
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&dialog] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != dialog.GetWidget()) {
            modal->close();
        }
        dialog.EndDialog(static_cast<int>(kModalTimedOut));
    });
    guard.start(5000);
    QTimer::singleShot(0, &guard, inside);
    return dialog.DoModal();
}

// A right click on the client area, away from every control, opens the window menu.
inline void OpenWindowMenu(const CDialog& dialog) {
    QWidget* window = dialog.GetWidget();
    const QPoint where(20, 150);
    QWidget* target = window->childAt(where);
    QContextMenuEvent event(QContextMenuEvent::Mouse, target->mapFrom(window, where),
                            window->mapToGlobal(where));
    QApplication::sendEvent(target, &event);
}

// Chooses the item with `text` (with its '&') from the popup menu that opens next, as the
// keyboard would: the item made current, then Enter.
inline void ChooseFromNextMenu(const std::string& text) {
    QTimer::singleShot(0, [text] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        for (QAction* action : menu->actions()) {
            if (action->text().toStdString() == text) {
                menu->setActiveAction(action);
            }
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

// The centre of the slider's thumb as the style draws it at `position`.
inline QPoint ThumbCentre(const QSlider& slider, int position) {
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.state |= QStyle::State_Horizontal;
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = position;
    option.sliderValue = position;
    option.singleStep = slider.singleStep();
    option.pageStep = slider.pageStep();
    option.tickPosition = slider.tickPosition();
    option.upsideDown = false;
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    return slider.style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider)
        .center();
}
