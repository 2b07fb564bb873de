// What "Save report as PDF..." costs on a big journal. Each benchmark takes a journal of 10^3 or
// 10^4 runs, every run a set-up of its own (as many series as runs) or four set-ups repeated,
// with a short note on every tenth run (an emoji in it, which the PDF names for a reader), and
// measures:
// - BM_TakeReport: what the user-interface thread does, the report taken from the journal with
//   its plots drawn;
// - BM_PrintReport: the document laid out and written, as the report's thread does it: the time
//   to its last step of layout and the time of drawing its pages into the PDF after it, its
//   longest step (what a Cancel may wait for), the bytes of the PDF and the peak memory of the
//   process while it was made;
// - BM_ReportInBackground: the whole report written to a file by the window's job, with the
//   longest time the event loop did not turn meanwhile (what the student feels of it).
// On Qt's offscreen platform.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "Journal.h"
#include "LabReport.h"
#include "QtBenchmarkMain.h"
#include "ReportJob.h"

namespace {

enum class Mix {
    Distinct,  // every run a set-up of its own
    Repeats,   // four set-ups, repeated
};

constexpr int kHeights = 1490;  // 1.0 to 149.9 cm in steps of 1 mm
constexpr int kNoteEvery = 10;

CJournalRow RowOf(Mix mix, int i) {
    CRunReading reading;
    reading.cargo = {true, true, true, true, true};
    reading.mass = 0.2;
    reading.pulleyRadius = 0.02;
    if (mix == Mix::Repeats) {
        reading.weightRadius = 0.0025 * (20 + 40 * (i % 2));
        reading.heightCm = 50.0 + 50.0 * (i / 2 % 2);
    } else {
        reading.weightRadius = 0.0025 * (20 + i / kHeights);
        reading.heightCm = 1.0 + 0.1 * (i % kHeights);
    }
    reading.elapsedMs = 4000 + 10 * (i % 7);
    reading.time = reading.elapsedMs * 0.001;
    CJournalRow row = CJournalRow::From(i + 1, reading, RowReason::None);
    row.gate = {CGateTime::State::Reached, reading.time - 0.05};
    if (i % kNoteEvery == 0) {
        row.note = "the cargo swung a little; timed again after the next run 👍";
    }
    return row;
}

struct CBenchJournal {
    explicit CBenchJournal(const benchmark::State& state) {
        const auto mix = static_cast<Mix>(state.range(1));
        std::vector<CJournalRow> rows;
        for (int i = 0; i < state.range(0); ++i) {
            rows.push_back(RowOf(mix, i));
        }
        journal.Replace(std::move(rows));
    }

    CJournal journal;
};

const QDateTime kMade(QDate(2026, 3, 9), QTime(10, 45));

// The peak of the process's resident memory since the last reset, in MiB (Linux).
void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double PeakMemoryMiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kib = 0.0;
            status >> kib;
            return kib / 1024.0;
        }
    }
    return 0.0;
}

void BM_TakeReport(benchmark::State& state) {
    CBenchJournal big(state);
    for (auto _ : state) {
        CLabReport report(big.journal, kMade);
        benchmark::DoNotOptimize(&report);
    }
}

void BM_PrintReport(benchmark::State& state) {
    CBenchJournal big(state);
    const CLabReport report(big.journal, kMade);
    double peak = 0.0;
    qsizetype bytes = 0;
    qint64 laidOutMs = 0;
    qint64 printedMs = 0;
    qint64 longestStepMs = 0;
    ResetPeakMemory();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        qint64 stepStartMs = 0;
        const CReportPrinter::Result printed = report.Print([&](int permille) {
            const qint64 nowMs = clock.elapsed();
            longestStepMs = std::max(longestStepMs, nowMs - stepStartMs);
            stepStartMs = nowMs;
            if (permille <= CReportPrinter::kLayoutPermille) {
                laidOutMs = nowMs;
            }
            return true;
        });
        printedMs = clock.elapsed();
        if (printed.pdf.isEmpty()) {
            state.SkipWithError("the report was not made");
            return;
        }
        bytes = printed.pdf.size();
        peak = std::max(peak, PeakMemoryMiB());
    }
    state.counters["layout_ms"] = static_cast<double>(laidOutMs);
    state.counters["pages_ms"] = static_cast<double>(printedMs - laidOutMs);
    state.counters["longest_step_ms"] = static_cast<double>(longestStepMs);
    state.counters["pdf_KiB"] = static_cast<double>(bytes) / 1024.0;
    state.counters["peak_MiB"] = peak;
}

void BM_ReportInBackground(benchmark::State& state) {
    CBenchJournal big(state);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    qint64 longestGap = 0;
    for (auto _ : state) {
        bool done = false;
        bool written = false;
        CReportJob job(CLabReport(big.journal, kMade), path,
                       [&](const CReportJob::Outcome& outcome) {
                           done = true;
                           written = outcome.written;
                       });
        QElapsedTimer sinceTurn;
        sinceTurn.start();
        QTimer turns;
        turns.setInterval(1);
        QObject::connect(&turns, &QTimer::timeout,
                         [&] { longestGap = std::max(longestGap, sinceTurn.restart()); });
        turns.start();
        while (!done) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        if (!written) {
            state.SkipWithError("the report was not written");
            return;
        }
    }
    state.counters["longest_gap_ms"] = static_cast<double>(longestGap);
    state.counters["pdf_KiB"] = static_cast<double>(QFile(path).size()) / 1024.0;
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    for (const int runs : {1000, 10000}) {
        for (const Mix mix : {Mix::Distinct, Mix::Repeats}) {
            benchmark->Args({runs, static_cast<int>(mix)});
        }
    }
    benchmark->ArgNames({"runs", "few_setups"})->Iterations(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_TakeReport)->Apply(Sizes);
BENCHMARK(BM_PrintReport)->Apply(Sizes);
BENCHMARK(BM_ReportInBackground)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) {
    return RunBenchmarksInQtApplication(argc, argv);
}
