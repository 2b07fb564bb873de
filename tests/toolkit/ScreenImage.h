#pragma once

// What a top-level window shows on the screen: the pixels that Qt's repaints left in its window
// (on the offscreen platform, the window's backing store), not a fresh rendering of its widgets.
// A part that a repaint missed shows there as it was before. User-interface thread.

#include <QImage>
#include <QWidget>

// The window of `widget`, in Format_RGB32; a null image when it has none on screen. At a scale
// other than 1 the offscreen platform hands out only the window's top-left corner, as many of its
// pixels as the window has pixels of its own: a test that needs all of a widget's pixels puts the
// widget in the corner of a window large enough.
QImage ScreenImage(QWidget& widget);

// Serves events until a pending show of the image has been taken and the repaints it asked for
// are done; false if that did not happen within the bound.
class CClientImage;
bool WaitUntilShown(const CClientImage& image);
