// What keeping the journal costs: each change hands the store's writer a copy of the rows, and
// the writer's thread builds the whole file, writes it, syncs it to the disk and renames it into
// place; and reading it back at the start. The files go to a folder made in the working folder
// (the build's, on the real disk: a temporary folder may be in memory, where a sync costs
// nothing).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "Journal.h"
#include "JournalFileReader.h"
#include "JournalStore.h"

namespace {

// `runs` runs of all cargo from rest, every tenth with a note.
CJournal JournalOf(int runs) {
    CJournal journal;
    CRunReading reading;
    reading.cargo = {true, true, true, true, true};
    reading.mass = 0.2;
    reading.heightCm = 100.0;
    for (int i = 0; i < runs; ++i) {
        journal.OnNewExperiment();
        journal.OnStart();
        reading.elapsedMs = 3940 + 10 * (i % 7);
        reading.time = reading.elapsedMs * 0.001;
        journal.OnStop(reading);
        if (i % 10 == 0) {
            journal.SetNote(static_cast<std::size_t>(i), "stopped by eye, a little late");
        }
    }
    return journal;
}

class CBenchFolder {
public:
    CBenchFolder() {
        std::string name = (std::filesystem::current_path() / "journal-bench-XXXXXX").string();
        if (::mkdtemp(name.data()) != nullptr) {
            m_path = name;
        }
    }
    ~CBenchFolder() {
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    CBenchFolder(const CBenchFolder&) = delete;
    CBenchFolder& operator=(const CBenchFolder&) = delete;

    std::filesystem::path File() const { return m_path / "kalvex" / "journal.csv"; }

private:
    std::filesystem::path m_path;
};

constexpr std::chrono::seconds kWriteBound{60};

// The whole write of one change, from the hand-over to the file synced in place.
void BM_KeepJournal(benchmark::State& state) {
    const CJournal journal = JournalOf(static_cast<int>(state.range(0)));
    const CBenchFolder folder;
    CJournalStore store(folder.File());
    for (auto _ : state) {
        store.Keep(journal);
        store.WaitForWrites(kWriteBound);
    }
    if (store.Keeping().writeFailure) {
        state.SkipWithError(store.Keeping().writeFailure->c_str());
    }
}
BENCHMARK(BM_KeepJournal)->Arg(16)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// What a change's write costs the user-interface thread: the hand-over alone, while the writer
// works on the texts before it (only the newest of those that wait is written).
void BM_KeepJournalCostToCaller(benchmark::State& state) {
    const CJournal journal = JournalOf(static_cast<int>(state.range(0)));
    const CBenchFolder folder;
    CJournalStore store(folder.File());
    for (auto _ : state) {
        store.Keep(journal);
    }
    store.WaitForWrites(kWriteBound);  // after the timed loop
    if (store.Keeping().writeFailure) {
        state.SkipWithError(store.Keeping().writeFailure->c_str());
    }
}
BENCHMARK(BM_KeepJournalCostToCaller)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

// Building the file's text, which the writer's thread does: what a change would cost the window
// if it were built there.
void BM_JournalText(benchmark::State& state) {
    const CJournal journal = JournalOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(journal.Csv());
    }
}
BENCHMARK(BM_JournalText)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ReadJournal(benchmark::State& state) {
    const std::string text = JournalOf(static_cast<int>(state.range(0))).Csv();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CJournalFileReader::Read(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadJournal)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
