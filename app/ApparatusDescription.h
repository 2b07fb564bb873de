#pragma once

// The picture of the apparatus in words, for a screen reader: the cargo on the thread, the
// pulley step, where the rod weights are, where the height marker is, and whether the cargo is
// falling or how long the last run took.

#include <string>

class CDevice;

// `device` is read as it is (the caller holds the drawing lock), its hanging mass as SumMass
// left it; `heightCm` and `lastTime` (s) are as the dialog's fields show them.
std::string DescribeApparatus(const CDevice& device, double heightCm, bool running,
                              double lastTime);
