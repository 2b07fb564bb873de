#pragma once

// Whether a text fits the fixed box of a dialog's control, in the control's font and style.
//
// Implements: DialogTextRoom and DialogTextFits, by which a dialog shows a translation of a
// template's text only where it fits the box the template gives the control (the original stays
// where it does not), and by which the tests measure the texts shown. A '&' that marks a
// mnemonic takes no room. User-interface thread only.

#include <QRect>
#include <QString>

class QWidget;

// The room that `control` leaves `text` as its style lays it out: a button's contents beside its
// frame, a check box's or radio button's beside the mark, a group box's title within its frame
// (empty when the title would reach beyond the frame), and a label's whole box.
QRect DialogTextRoom(const QWidget* control, const QString& text);

// Whether `text` in `control`'s font is no wider and no higher than its room: one line.
bool DialogTextFits(const QWidget* control, const QString& text);
