#pragma once

// The measures against which the probes judge what a frame put on the screen. The first: the
// bounding boxes of the groups of pixels that changed between two pictures. Pixels belong to one
// group when they lie in touching cells of kCell x kCell pixels (so changes a few pixels apart,
// such as the two outlines of a moved figure, form one group); boxes that overlap are joined. Any
// thread.

#include <QImage>
#include <QRect>
#include <vector>

inline constexpr int kCell = 8;  // pixels

// The boxes of the groups of pixels that differ between `before` and `after` (the same size).
std::vector<QRect> ChangedBoxes(const QImage& before, const QImage& after);
// Their pixels, counted once.
long long AreaOf(const std::vector<QRect>& boxes);

// The other measure: the tiles of a grid of kTile x kTile pixels from the picture's corner that
// hold a pixel that differs, counted with the pixels of each that lie in the picture.
inline constexpr int kTile = 16;  // pixels
long long ChangedTilesArea(const QImage& before, const QImage& after);
