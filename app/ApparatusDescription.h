#pragma once

// The picture of the apparatus in words, for a screen reader: the cargo on the thread, the
// pulley step, where the rod weights are and where the height marker is (the set-up), and
// whether the cargo is falling or how long the last run took (the run).

#include <string>

class CDevice;

// The set-up. `device` is read as it is (the caller holds the drawing lock), its hanging mass as
// SumMass left it; `heightCm` as the dialog's field holds it.
std::string DescribeSetUp(const CDevice& device, double heightCm);
// The run: falling, or the time of the last one as the time field shows it, s.
std::string DescribeRun(bool running, double lastTime);
// Both, as one description.
std::string DescribeApparatus(const std::string& setUp, const std::string& run);
