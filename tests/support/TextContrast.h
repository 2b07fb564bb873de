#pragma once

// Whether the text of a widget reads on its background, measured on the pixels the widget paints:
// the WCAG contrast ratio between the background (the region's most frequent colour) and the
// pixel that differs from it most. The region is where the style puts the text: a check box's or
// radio button's label beside its indicator, a push button's contents, a field's inside, a group
// box's title, a label's whole rectangle.

#include <gtest/gtest.h>

#include <QImage>
#include <QRgb>

class QWidget;

// The WCAG 2 contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(QRgb first, QRgb second);

// The colour of most of the image's pixels; black for an empty image.
QRgb MostFrequentColour(const QImage& image);

// The highest contrast of any pixel of `image` against its most frequent colour; 1 for an
// image of one colour.
double TextContrastOf(const QImage& image);

// Succeeds when the widget's text region has a pixel that contrasts with its background by at
// least `minimum`.
testing::AssertionResult TextReads(QWidget& widget, double minimum = 4.5);
