#pragma once

// A point of a linearised plot, in the units of its axes.
struct CPlotPoint {
    double x = 0.0;
    double y = 0.0;
};
