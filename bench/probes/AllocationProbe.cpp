// Allocations of a run with the window on screen: the real dialog, the 60 g cargo, START, and
// the event loop running for 200 frames after the first, counted in all threads and in the
// user-interface thread. The toolkit's own part is 0 (the run allocation test checks that with
// the window hidden); what is left is Qt's repaint of each shown part: its update request, its
// regions, its painter, and on the X platform its requests to the server.

#include <QEventLoop>
#include <QTimer>
#include <cstdio>

#include "AllocationCounter.h"
#include "ClientImage.h"
#include "Laboratory.h"
#include "ProbeApplication.h"
#include "ProbeDialog.h"
#include "ProbeMain.h"
#include "ProbeOptions.h"
#include "Resource.h"
#include "WinThread.h"

namespace {

struct Counts {
    std::size_t all = 0;
    std::size_t ui = 0;
    int shown = 0;
    int elapsed = 0;  // model ms
};

Counts CountNow(const CClientImage& image) {
    return Counts{AllocationCount(), AllocationCountOfThisThread(), image.ShownCount(),
                  g_nElapsed.load()};
}

// Runs the event loop until `frames` frames after the first have been drawn, looking at the run
// from a repeating timer, which allocates nothing once started; false if that took too long.
bool Watch(const CClientImage& image, int frames, Counts& first, Counts& last) {
    QEventLoop loop;
    QTimer look;
    QTimer bound;
    bool started = false;
    QObject::connect(&bound, &QTimer::timeout, &loop, [&loop] { loop.exit(1); });
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (!started && g_nElapsed >= 10 && !image.IsShowPending()) {
            first = CountNow(image);
            started = true;
        } else if (started && g_nElapsed >= first.elapsed + 10 * frames) {
            last = CountNow(image);
            loop.quit();
        }
    });
    bound.setSingleShot(true);
    look.start(2);
    bound.start(kProbeBound + std::chrono::milliseconds(10 * frames));
    return loop.exec() == 0;
}

int Probe(const CProbeOptions& options, CProbeDialog& dialog) {
    dialog.Button(IDC_CARGO60)->click();
    dialog.Button(IDC_START)->click();
    Counts first;
    Counts last;
    const int frames = static_cast<int>(options.Number("frames"));
    const bool watched = Watch(*dialog.GetClientImage(), frames, first, last);
    dialog.Button(IDC_STOP)->click();
    if (!watched ||
        !CProbeApplication::WaitUntil([] { return AfxRunningThreadCount() == 0; }, kProbeBound)) {
        std::fprintf(stderr, "the run did not get far, or its worker did not end\n");
        return 1;
    }
    const int shown = last.shown - first.shown;
    const auto perShown = [shown](std::size_t count) {
        return shown > 0 ? static_cast<double>(count) / shown : 0.0;
    };
    std::printf("Allocations in %d frames after the first, the window on screen, %d frames shown\n",
                (last.elapsed - first.elapsed) / 10, shown);
    std::printf("  all threads: %zu (%.2f per shown frame)\n", last.all - first.all,
                perShown(last.all - first.all));
    std::printf("  the user-interface thread: %zu (%.2f per shown frame)\n", last.ui - first.ui,
                perShown(last.ui - first.ui));
    std::printf("  the other threads (the worker, Qt's): %zu\n",
                (last.all - first.all) - (last.ui - first.ui));
    dialog.DestroyWindow();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return CProbeMain::RunOnDialog(argc, argv, {{"frames", 200.0}}, Probe);
}
