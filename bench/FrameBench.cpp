// The cost of one animation frame: draw, erase and Step(10) of the apparatus, on the surfaces
// the window uses and on the recording surface, which does no rasterising and so leaves the
// geometry alone; and Step by itself. The worker has 10 ms per frame; the goal for the drawing
// work is a median of at most 0.25 ms.

#include <benchmark/benchmark.h>

#include <time.h>
#include <QApplication>
#include <QCoreApplication>
#include <QImage>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "ClientImage.h"
#include "FrameScene.h"
#include "QtBenchmarkMain.h"
#include "RasterDC.h"
#include "RecordingDC.h"

namespace {

constexpr int kRepetitions = 10;

// Processor time of the calling thread, s.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A CRasterDC on a QImage of the client's size, the surface of the pixel tests.
void BM_FrameOnRasterImage(benchmark::State& state) {
    CFrameScene scene;
    QImage image(CFrameScene::kClient.Width(), CFrameScene::kClient.Height(), QImage::Format_RGB32);
    image.fill(qRgb(235, 235, 235));
    CRasterDC dc(image);
    for (auto _ : state) {
        scene.Frame(&dc);
    }
    benchmark::DoNotOptimize(image.constBits());
}

// The surface the worker opens on the window's client image: each drawing call takes the image's
// guard and asks for the image to be shown.
void BM_FrameOnClientImage(benchmark::State& state) {
    CFrameScene scene;
    CClientImage image(CFrameScene::kClient.Width(), CFrameScene::kClient.Height(), kErasePenColor);
    const std::unique_ptr<CRasterDC> dc = image.OpenSurface();
    for (auto _ : state) {
        scene.Frame(dc.get());
    }
}

// A frame and its show, as the user-interface thread takes it: the changed rectangles compared
// with the shown frame and the pixels that differ copied into it. No view is attached, so Qt's
// repaint stays out; the quiet time is 0, so the show comes at the first turn of the event loop.
void BM_FrameAndItsShow(benchmark::State& state) {
    CFrameScene scene;
    CClientImage image(CFrameScene::kClient.Width(), CFrameScene::kClient.Height(), kErasePenColor,
                       std::chrono::microseconds(0));
    const std::unique_ptr<CRasterDC> dc = image.OpenSurface();
    for (auto _ : state) {
        scene.Frame(dc.get());
        while (image.IsShowPending()) {
            QCoreApplication::processEvents();
        }
    }
    long long shown = 0;
    for (const QRect& rect : image.LastShownRegion()) {
        shown += static_cast<long long>(rect.width()) * rect.height();
    }
    state.counters["shown_pixels"] = static_cast<double>(shown);
}

// The show of a frame that a worker drew on another thread, as the user-interface thread takes
// it: the marked tiles compared with the shown frame and the rows that differ copied, with the
// pixels coming from the worker's core. The worker draws the frame in the order of the real one
// (the erase of the last, the step, the drawing of the next), and the time is the show's
// processor time on this thread alone. No view is attached, so Qt's part stays out. With the
// argument 1 the caches are made cold between frames, as the 10 ms between two frames of the
// real program do on a busy machine: the show then reads the pixels from memory.
void BM_ShowOfAWorkersFrame(benchmark::State& state) {
    const bool cold = state.range(0) != 0;
    std::vector<std::uint8_t> elsewhere(cold ? 64u << 20 : 0u);
    CFrameScene scene;
    CClientImage image(CFrameScene::kClient.Width(), CFrameScene::kClient.Height(), kErasePenColor,
                       std::chrono::microseconds(0));
    std::mutex mutex;
    std::condition_variable turn;
    int framesAsked = 0;
    int framesDrawn = 0;
    bool done = false;
    std::thread worker([&] {
        const std::unique_ptr<CRasterDC> dc = image.OpenSurface();
        scene.Draw(dc.get());
        for (std::unique_lock lock(mutex);;) {
            turn.wait(lock, [&] { return done || framesAsked > framesDrawn; });
            if (done) {
                return;
            }
            scene.Redraw(dc.get());
            ++framesDrawn;
            turn.notify_all();
        }
    });
    for (auto _ : state) {
        {
            std::unique_lock lock(mutex);
            ++framesAsked;
            turn.notify_all();
            turn.wait(lock, [&] { return framesDrawn == framesAsked; });
        }
        for (std::size_t at = 0; at < elsewhere.size(); at += 64) {
            elsewhere[at] = static_cast<std::uint8_t>(elsewhere[at] + 1);
        }
        benchmark::ClobberMemory();
        const double start = ThreadSeconds();
        while (image.IsShowPending()) {
            QCoreApplication::processEvents();
        }
        state.SetIterationTime(ThreadSeconds() - start);
    }
    {
        const std::lock_guard lock(mutex);
        done = true;
        turn.notify_all();
    }
    worker.join();
}

// What a control-panel handler does on the window's image: a new surface, the apparatus erased
// and drawn again. A new surface lays its texts out afresh.
void BM_RedrawOnNewSurface(benchmark::State& state) {
    CFrameScene scene;
    CClientImage image(CFrameScene::kClient.Width(), CFrameScene::kClient.Height(), kErasePenColor);
    for (auto _ : state) {
        const std::unique_ptr<CRasterDC> dc = image.OpenSurface();
        scene.Frame(dc.get());
    }
}

// The geometry of a frame alone: every call is only recorded.
void BM_FrameOnRecording(benchmark::State& state) {
    CFrameScene scene;
    CRecordingDC dc;
    std::size_t calls = 0;
    for (auto _ : state) {
        dc.Clear();
        scene.Frame(&dc);
        calls = dc.Calls().size();
    }
    state.counters["calls"] = static_cast<double>(calls);
}

void BM_Step(benchmark::State& state) {
    CFrameScene scene;
    CDevice& device = scene.Device();
    for (auto _ : state) {
        device.Step(10);
        benchmark::DoNotOptimize(device.GetThreadEnd());
    }
}

BENCHMARK(BM_FrameOnRasterImage)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameOnClientImage)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameAndItsShow)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ShowOfAWorkersFrame)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RedrawOnNewSurface)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameOnRecording)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Step)
    ->Unit(benchmark::kNanosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return RunBenchmarksInQtApplication(argc, argv);
}
