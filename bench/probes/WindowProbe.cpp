// The laboratory program as the start-up and idle probes start it: the program's own entry point
// and the real main dialog, run modally by an application object like the program's, with a
// report on standard output.
//
//   kalvex_window_probe first-paint     "first-paint <ns>" once the first WM_PAINT has drawn the
//                                        apparatus (ns of the steady clock), then the dialog ends
//   kalvex_window_probe idle-after-run  a 60 g run of 1 s, then "idle <ns>" once its worker has
//                                        ended; the dialog stays open
//
// Either way the dialog ends, and the program with status 0, when its standard input closes.

#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

#include "KalvexResources.h"
#include "MessageBox.h"
#include "ProbeDialog.h"
#include "Resource.h"
#include "WinApp.h"
#include "WinThread.h"

namespace {

constexpr int kRunMilliseconds = 1000;
constexpr int kWorkerPollMilliseconds = 5;

// The mode, from the probe's own argument: Qt gets none of them.
bool g_bIdleAfterRun = false;

void Report(const char* what) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf(
        "%s %lld\n", what,
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
}

// A 1 s run with the 60 g cargo, then the report once the worker has returned.
void RunThenReportIdle(CProbeDialog& dialog, QTimer& workerPoll) {
    dialog.Button(IDC_CARGO60)->click();
    dialog.Button(IDC_START)->click();
    QTimer::singleShot(kRunMilliseconds, &workerPoll, [&dialog, &workerPoll] {
        dialog.Button(IDC_STOP)->click();
        workerPoll.start(kWorkerPollMilliseconds);
    });
    QObject::connect(&workerPoll, &QTimer::timeout, [&workerPoll] {
        if (AfxRunningThreadCount() == 0) {
            workerPoll.stop();
            Report("idle");
        }
    });
}

class CProbeApp : public CWinApp {
public:
    const MessageMap& GetMessageMap() const override {
        static const MessageMap map{
            CWinApp::GetMessageMap(),
            {
                OnCommand(ID_HELP, &CWinApp::OnHelp),
            },
        };
        return map;
    }

    // As the program's InitInstance, with the probe's dialog and its report.
    BOOL InitInstance() override {
        AfxEnableControlContainer();
        Enable3dControlsStatic();
        CProbeDialog dialog;
        QTimer workerPoll;
        dialog.OnFirstPaint([&dialog, &workerPoll] {
            if (g_bIdleAfterRun) {
                QTimer::singleShot(0, &workerPoll, [&dialog, &workerPoll] {
                    RunThenReportIdle(dialog, workerPoll);
                });
            } else {
                Report("first-paint");
                QTimer::singleShot(0, &workerPoll, [&dialog] { dialog.EndDialog(IDOK); });
            }
        });
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, [&dialog, &input] {
            char byte;
            if (read(STDIN_FILENO, &byte, 1) <= 0) {
                input.setEnabled(false);
                dialog.EndDialog(IDOK);
            }
        });
        m_pMainWnd = &dialog;
        dialog.DoModal();
        m_pMainWnd = nullptr;
        return FALSE;
    }
};

CProbeApp theProbeApp;

}  // namespace

int main(int argc, char** argv) {
    g_bIdleAfterRun = argc > 1 && std::string_view(argv[1]) == "idle-after-run";
    SetResourceTable(KalvexResources());
    return AfxWinMain(argc, argv);
}
