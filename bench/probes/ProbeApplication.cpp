#include "ProbeApplication.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#include "KalvexResources.h"
#include "ProbeDialog.h"
#include "WinApp.h"

namespace {

using Clock = std::chrono::steady_clock;

// Short enough not to delay a queued show request noticeably, long enough not to spin.
constexpr std::chrono::microseconds kNap{200};

void MakeOffscreenUnlessNamed() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

}  // namespace

CProbeApplication::CProbeApplication(int& argc, char** argv) {
    MakeOffscreenUnlessNamed();
    m_app = std::make_unique<QApplication>(argc, argv);
    AfxSetDialogStyle();
    SetResourceTable(KalvexResources());
}

CProbeApplication::~CProbeApplication() = default;

bool CProbeApplication::Open(CProbeDialog& dialog) {
    bool painted = false;
    dialog.OnFirstPaint([&painted] { painted = true; });
    if (!dialog.Create()) {
        std::fprintf(stderr, "the dialog could not be built\n");
        return false;
    }
    dialog.ShowWindow(SW_SHOW);
    dialog.GetWidget()->activateWindow();
    const bool shown = WaitUntil([&painted] { return painted; }, kProbeBound);
    dialog.OnFirstPaint({});
    if (!shown) {
        std::fprintf(stderr, "the dialog was not painted\n");
    }
    return shown;
}

void CProbeApplication::Pause(std::chrono::microseconds length) {
    const Clock::time_point end = Clock::now() + length;
    for (Clock::time_point now = Clock::now(); now < end; now = Clock::now()) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::min<Clock::duration>(end - now, kNap));
    }
    QCoreApplication::processEvents();
}

bool CProbeApplication::WaitUntil(const std::function<bool()>& condition,
                                  std::chrono::milliseconds bound) {
    const Clock::time_point deadline = Clock::now() + bound;
    while (!condition()) {
        if (Clock::now() >= deadline) {
            return false;
        }
        Pause(kNap);
    }
    return true;
}
