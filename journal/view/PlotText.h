#pragma once

#include <QCoreApplication>
#include <QString>

#include "LineFit.h"
#include "Plot.h"
#include "Series.h"

// The words of the linearised plots: titles, axes with their units, the settings a line holds
// fixed, and its fit with the standard uncertainties, whether what theory expects lies within 2 u
// of it, and χ² per degree of freedom.
class CPlotText {
    Q_DECLARE_TR_FUNCTIONS(CPlotText)

public:
    static QString Title(CPlot::Kind kind);
    static QString XAxis(CPlot::Kind kind);
    static QString YAxis(CPlot::Kind kind);
    // The settings shared by the series of a line, read from one of them, as "R = 0.05 m".
    static QString LineName(CPlot::Kind kind, const CSeries& series);
    // The fitted line as an equation of the plot's quantities, as "I = 0.8012 · R² + 0.004021".
    static QString Equation(CPlot::Kind kind, const CLineFit& fit);
    // Slope and intercept of the line through the series like `series`, with their units.
    static QString Fit(CPlot::Kind kind, const CLineFit& fit, const CSeries& series);
    // Shown instead of the plot while no line has two points with different x.
    static QString TooFewPoints(CPlot::Kind kind);
    // The suggested name of the plot's PNG file.
    static QString FileName(CPlot::Kind kind);
};
