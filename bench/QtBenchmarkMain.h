#pragma once

#include <benchmark/benchmark.h>
#include <QApplication>

// The benchmarks of code that draws text or lays out widgets: they need a GUI application, but
// no display, as everything draws into memory (Qt's offscreen platform unless one was chosen).
inline int RunBenchmarksInQtApplication(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
