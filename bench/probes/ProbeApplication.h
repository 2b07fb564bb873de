#pragma once

// What an in-process probe needs around the laboratory's dialog: the Qt application as the
// program makes it (the dialogs' style, the laboratory's resources), on the offscreen platform
// unless the environment names another, and waits that run the event loop, as the program does.
// User-interface thread only.

#include <QApplication>
#include <chrono>
#include <functional>
#include <memory>

class CProbeDialog;

class CProbeApplication {
public:
    CProbeApplication(int& argc, char** argv);
    ~CProbeApplication();
    CProbeApplication(const CProbeApplication&) = delete;
    CProbeApplication& operator=(const CProbeApplication&) = delete;

    // Builds, shows and activates the dialog and waits for its first paint; false if it did
    // not come within the bound, after saying so on the standard error stream.
    static bool Open(CProbeDialog& dialog);
    // Runs the event loop for `length` (to the next whole millisecond).
    static void Pause(std::chrono::microseconds length);
    // Serves events until `condition` holds; false if `bound` passed first.
    static bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound);

private:
    std::unique_ptr<QApplication> m_app;
};

// The bound of every wait of the probes for the dialog or the worker.
constexpr std::chrono::milliseconds kProbeBound{10000};
