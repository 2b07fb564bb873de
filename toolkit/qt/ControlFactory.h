#pragma once

// The Qt widgets of a template's controls.
//
// Implements: CreateControlWidget, which makes the widget of one template item at its pixel
// geometry, in the user's language where its box holds the translation, and wires what the user
// does with it to the dialog's window as the classic notifications, TieLabelsToFields, which gives
// fields the names that screen readers announce, and the conversion of dialog units into pixels.
// User-interface thread only.
//
// Notifications: a click on a button, check box or radio button gives WM_COMMAND with
// BN_CLICKED; a change of an edit field's text by the user gives WM_COMMAND with EN_UPDATE, then
// with EN_CHANGE (Qt has one signal for both; the classic field sends EN_UPDATE before it shows
// the new text and EN_CHANGE after); the slider gives WM_HSCROLL (CTrackBar). Controls without
// an id send nothing.

#include <QRect>
#include <span>

#include "ResourceTable.h"

class CWnd;
class QWidget;

// Dialog units: a horizontal unit is a quarter of the dialog font's average character width and
// a vertical unit an eighth of its height. The base units of this toolkit are 6 x 13 pixels
// whatever the font, so that every dialog has the pixel size its template implies.
constexpr int DialogUnitsToPixelsX(int units) {
    return units * 6 / 4;
}
constexpr int DialogUnitsToPixelsY(int units) {
    return units * 13 / 8;
}

// The item's rectangle in client pixels; position and size are converted separately.
QRect DialogItemGeometry(const DialogItem& item);

// Makes the widget of `item` as a child of `dialog`'s widget. An icon control takes the size of
// its icon's large image, as the classic static icon does. The text is the translation in
// `context` (the template's) where one is installed and fits the control's box in the dialog's
// font (DialogTextFit.h), the template's own text otherwise; so the dialog's geometry holds in
// every language.
QWidget* CreateControlWidget(const DialogItem& item, CWnd& dialog, const char* context);

// An edit field or a slider takes its accessible name from the label just above it, as a screen
// reader reads a form: a label whose bottom edge is at most kLabelGap dialog units above the
// field's top edge and that overlaps it horizontally (the nearest of several). `widgets` holds
// the widgets of `items`, in the same order.
constexpr int kLabelGap = 8;
void TieLabelsToFields(std::span<const DialogItem> items, std::span<QWidget* const> widgets);
