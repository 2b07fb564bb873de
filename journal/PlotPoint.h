#pragma once

// A point of a linearised plot, in the units of its axes, with the standard uncertainties of its
// coordinates; 0 where a coordinate is exact.
struct CPlotPoint {
    double x = 0.0;
    double y = 0.0;
    double xError = 0.0;
    double yError = 0.0;
    // Of the errors of x and y, from −1 to 1: −1 when both come from one uncertain quantity that
    // moves the point along a line, x down as y goes up (ε and M, both from a).
    double correlation = 0.0;
};
