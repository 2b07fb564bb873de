#include "ProbeApplication.h"

#include <QEventLoop>
#include <QTimer>
#include <cstdio>

#include "KalvexResources.h"
#include "ProbeDialog.h"
#include "WinApp.h"

namespace {

using Clock = std::chrono::steady_clock;

// Between two looks at a condition that is waited for.
constexpr std::chrono::microseconds kNap{1000};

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

// The event loop itself, as the program runs it: it sleeps until an event or the pause's end.
void CProbeApplication::Pause(std::chrono::microseconds length) {
    QEventLoop loop;
    QTimer end;
    end.setSingleShot(true);
    end.setTimerType(Qt::PreciseTimer);
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    end.start(std::chrono::ceil<std::chrono::milliseconds>(length));
    loop.exec();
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
