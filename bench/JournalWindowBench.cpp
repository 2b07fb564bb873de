// What a run costs the user-interface thread when the journal is big: a school year of runs, as
// many distinct set-ups (a class that tries everything) or as many repeats of a few (a class
// that repeats one experiment). Each benchmark takes a journal of 10^3, 10^4 or 10^5 runs and
// measures one step a student takes: a run added with its series (or alone, or with the plots),
// the shown window following a run (its tables, the plot shown and the repaint), the time source
// toggled in the window, and the window opened. The window is shown on Qt's offscreen platform,
// with the user's folders in a scratch folder.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QRadioButton>
#include <QTemporaryDir>
#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Journal.h"
#include "JournalFormat.h"
#include "JournalWindow.h"
#include "Plot.h"
#include "QtBenchmarkMain.h"

namespace {

enum class Mix {
    Distinct,  // every run a set-up of its own
    Repeats,   // four set-ups, repeated
};

constexpr int kHeights = 1490;  // 1.0 to 149.9 cm in steps of 1 mm
constexpr int kMasses = 19;     // 20 to 200 g in steps of 10 g

// The reading at STOP of run `i` of a journal of `mix`: every run of its own set-up, or one of
// four set-ups (two R at two heights: a drawn line on every plot); the stopwatch a little after
// the fall passed the marker.
CRunReading ReadingOf(Mix mix, int i) {
    CRunReading reading;
    reading.cargo = {true, true, true, true, true};  // the light gate's fall; m is the key
    if (mix == Mix::Repeats) {
        reading.mass = 0.2;
        reading.pulleyRadius = 0.02;
        reading.weightRadius = 0.0025 * (20 + 40 * (i % 2));
        reading.heightCm = 50.0 + 50.0 * (i / 2 % 2);
    } else {
        const int masses = i / kHeights % kMasses;
        reading.mass = 0.02 + 0.01 * masses;
        reading.pulley = 1 + i / (kHeights * kMasses) % 2;
        reading.pulleyRadius = 0.02 * reading.pulley;
        reading.weightRadius = 0.0025 * (20 + i / (kHeights * kMasses * 2));
        reading.heightCm = 1.0 + 0.1 * (i % kHeights);
    }
    reading.elapsedMs = 4000 + 10 * (i % 7);
    reading.time = reading.elapsedMs * 0.001;
    return reading;
}

// The rows of a journal of `runs` runs of `mix`, made once for each size: the light gate is set
// as reached, instead of redoing every fall.
const std::vector<CJournalRow>& RowsOf(Mix mix, int runs) {
    static std::map<std::pair<Mix, int>, std::vector<CJournalRow>> made;
    std::vector<CJournalRow>& rows = made[{mix, runs}];
    if (rows.empty()) {
        for (int i = 0; i < runs; ++i) {
            const CRunReading reading = ReadingOf(mix, i);
            CJournalRow row = CJournalRow::From(i + 1, reading, RowReason::None);
            row.gate = {CGateTime::State::Reached, reading.time - 0.05};
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

// The journal of the benchmark's size and mix, less the runs that the benchmark adds; its series
// and plots read once, as the window would have shown them, so that a benchmark of a run does not
// take in their first making.
struct CBenchJournal {
    explicit CBenchJournal(const benchmark::State& state, int added = 0)
        : mix(static_cast<Mix>(state.range(1))) {
        journal.Replace(RowsOf(mix, static_cast<int>(state.range(0)) - added));
        benchmark::DoNotOptimize(journal.GetSeries().data());
        for (const CPlot::Kind kind : CPlot::kKinds) {
            benchmark::DoNotOptimize(journal.GetPlot(kind).GetLines().data());
        }
    }

    Mix mix;
    CJournal journal;
};

// The journal recorded every run the benchmark added: it has the benchmark's size.
void CheckRecorded(benchmark::State& state, const CJournal& journal) {
    if (journal.GetRows().size() != static_cast<std::size_t>(state.range(0))) {
        state.SkipWithError("the journal did not record every run");
    }
}

// A run from rest, as the laboratory reports it; the next run of the journal's mix.
void AddRun(CJournal& journal, Mix mix) {
    journal.OnNewExperiment();
    journal.OnStart();
    journal.OnStop(ReadingOf(mix, static_cast<int>(journal.GetRows().size())));
}

// Everything the event loop has to do now: the deferred refreshes, the layout and the repaint.
void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
}

// The journal's own work for a run: its row and its series, read as the table of series reads
// them.
void BM_AddRun(benchmark::State& state) {
    CBenchJournal big(state, static_cast<int>(state.max_iterations));
    for (auto _ : state) {
        AddRun(big.journal, big.mix);
        const auto& series = big.journal.GetSeries();
        benchmark::DoNotOptimize(series.data());
    }
    CheckRecorded(state, big.journal);
}

// A run that nothing reads, as while the journal's window is closed: what the series and plots
// need beyond the run's own series waits for the next read.
void BM_AddRunUnread(benchmark::State& state) {
    CBenchJournal big(state, static_cast<int>(state.max_iterations));
    for (auto _ : state) {
        AddRun(big.journal, big.mix);
    }
    CheckRecorded(state, big.journal);
}

// A run and the plots read after it, as the window's plot pages read them.
void BM_AddRunAndPlots(benchmark::State& state) {
    CBenchJournal big(state, static_cast<int>(state.max_iterations));
    for (auto _ : state) {
        AddRun(big.journal, big.mix);
        for (const CPlot::Kind kind : CPlot::kKinds) {
            benchmark::DoNotOptimize(big.journal.GetPlot(kind).GetLines().data());
        }
    }
    CheckRecorded(state, big.journal);
}

// The window shown on the benchmark's journal, with its first layout and repaint done.
struct CShownWindow : CBenchJournal {
    explicit CShownWindow(const benchmark::State& state, int added = 0)
        : CBenchJournal(state, added) {
        window.ShowAndRaise();
        Settle();
    }

    CJournalWindow window{journal};
};

// A run while the window is shown: the row, the series and the window's refresh with its repaint.
void BM_RefreshWindow(benchmark::State& state) {
    CShownWindow shown(state, static_cast<int>(state.max_iterations));
    for (auto _ : state) {
        AddRun(shown.journal, shown.mix);
        shown.window.RowsChanged();
        Settle();
    }
    CheckRecorded(state, shown.journal);
}

// "Stopwatch" and "Light gate" clicked in turn in the shown window, each with its refresh and
// repaint.
void BM_ToggleTimeSource(benchmark::State& state) {
    CShownWindow shown(state);
    const std::array<QRadioButton*, 2> sources = {
        shown.window.findChild<QRadioButton*>(QStringLiteral("lightGateSource")),
        shown.window.findChild<QRadioButton*>(QStringLiteral("stopwatchSource"))};
    std::size_t next = 0;
    for (auto _ : state) {
        sources[next]->click();
        Settle();
        next = 1 - next;
    }
}

// The window made and shown on a journal that is already big, up to its first repaint.
void BM_OpenWindow(benchmark::State& state) {
    CBenchJournal big(state);
    for (auto _ : state) {
        auto window = std::make_unique<CJournalWindow>(big.journal);
        window->ShowAndRaise();
        Settle();
        state.PauseTiming();
        window.reset();
        Settle();
        state.ResumeTiming();
    }
}

// Each size up to `largest` with either mix; few iterations, so that the journal grows by a few
// runs only. The figures are the medians of repetitions: --benchmark_repetitions=5
// --benchmark_report_aggregates_only=true.
void Sizes(benchmark::internal::Benchmark* benchmark, int iterations, int largest) {
    for (const int runs : {1000, 10000, 100000}) {
        if (runs > largest) {
            break;
        }
        for (const Mix mix : {Mix::Distinct, Mix::Repeats}) {
            benchmark->Args({runs, static_cast<int>(mix)});
        }
    }
    benchmark->ArgNames({"runs", "few_setups"})
        ->Iterations(iterations)
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_AddRun)->Apply([](auto* b) { Sizes(b, 20, CJournalFormat::kMaxRuns); });
BENCHMARK(BM_AddRunUnread)->Apply([](auto* b) { Sizes(b, 20, CJournalFormat::kMaxRuns); });
BENCHMARK(BM_AddRunAndPlots)->Apply([](auto* b) { Sizes(b, 20, CJournalFormat::kMaxRuns); });
BENCHMARK(BM_RefreshWindow)->Apply([](auto* b) { Sizes(b, 10, CJournalFormat::kMaxRuns); });
BENCHMARK(BM_ToggleTimeSource)->Apply([](auto* b) { Sizes(b, 2, 100000); });
BENCHMARK(BM_OpenWindow)->Apply([](auto* b) { Sizes(b, 2, 100000); });

}  // namespace

int main(int argc, char** argv) {
    // The window keeps its size and place in the user's configuration: not the real user's.
    QTemporaryDir home;
    ::setenv("XDG_CONFIG_HOME", qPrintable(home.filePath(QStringLiteral("config"))), 1);
    ::setenv("XDG_DATA_HOME", qPrintable(home.filePath(QStringLiteral("data"))), 1);
    return RunBenchmarksInQtApplication(argc, argv);
}
