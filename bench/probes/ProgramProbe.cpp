// The real program as a user's machine runs it: `kalvex` started on Qt's X platform in a private
// X server (Xvfb), driven by clicks through the server (XTest) and measured from outside. For
// each start: the time from the spawn to the first change of its window on the server; with the
// 200 g cargo, 10 s of a run and then 5 s idle, the processor time of all its threads and of its
// user-interface thread from /proc; the frames the server shows per second and the pixels each
// changes, from the server's DAMAGE events; those pixels against the bounding boxes of the pixels
// that really changed, from pictures of the window taken from the server between two frames;
// frames that touched a control of the dialog; resident memory.
//
//   kalvex_program_probe [--starts 3] [--run 10] [--idle 5] [--pictures 3]
//
// KALVEX_PROBE_PROGRAM in the environment names another build of kalvex to measure instead of
// this one's, so that two builds can be compared on the same machine.

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <QRegion>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ChangedBoxes.h"
#include "ChildProcess.h"
#include "ControlFactory.h"
#include "DamageWatch.h"
#include "KalvexResources.h"
#include "ProbeOptions.h"
#include "Resource.h"
#include "Samples.h"
#include "TaskStat.h"
#include "Verdict.h"
#include "XClicker.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr const char* kTitle = "Kalvex pendulum";
constexpr double kRunAllGoal = 10.0;   // % of a core, all threads during a run
constexpr double kRunUiGoal = 5.0;     // % of a core, the user-interface thread during a run
constexpr double kFramesGoal = 100.0;  // shown per second
constexpr double kPixelsGoal = 1.5;    // pixels per frame over the changed boxes' pixels
constexpr milliseconds kBound{20000};
// Changes on the server less than this apart belong to one shown frame; frames are 10 ms apart.
constexpr std::uint32_t kFrameGapMs = 2;
// A frame is taken as complete once nothing has changed for this long.
constexpr milliseconds kFrameEnd{2};
const int kCargoIds[] = {IDC_CARGO20, IDC_CARGO30, IDC_CARGO40, IDC_CARGO50, IDC_CARGO60};

struct Frame {
    QRegion region;
    long long Pixels() const {
        long long pixels = 0;
        for (const QRect& rect : region) {
            pixels += static_cast<long long>(rect.width()) * rect.height();
        }
        return pixels;
    }
};

std::vector<Frame> FramesOf(const std::vector<CDamageWatch::Damage>& damages) {
    std::vector<Frame> frames;
    std::uint32_t last = 0;
    for (const CDamageWatch::Damage& damage : damages) {
        if (frames.empty() || damage.serverTime - last > kFrameGapMs) {
            frames.emplace_back();
        }
        frames.back().region += damage.area;
        last = damage.serverTime;
    }
    return frames;
}

struct Figures {
    double startMs = 0.0;  // spawn to the window's first change
    double runAll = 0.0;   // % of a core during the run
    double runUi = 0.0;
    double idleAll = 0.0;  // % of a core while idle
    double idleUi = 0.0;
    double framesPerSecond = 0.0;
    double pixelsPerFrame = 0.0;   // median over the run's frames
    double changedPerFrame = 0.0;  // median of the changed boxes' pixels, from the pictures
    double pixelRatio = 0.0;       // median of a frame's pixels over its changed boxes' pixels
    std::size_t ratioFrames = 0;
    int controlFrames = 0;  // frames of the run that touched a control
    int idleFrames = 0;
    double residentMb = 0.0;
    double peakMb = 0.0;
};

const DialogTemplate& MainDialog() {
    for (const DialogTemplate& dialog : KalvexResources().dialogs) {
        if (dialog.id == IDD_KALVEX_DIALOG) {
            return dialog;
        }
    }
    std::abort();
}

QRect ControlRect(int id) {
    for (const DialogItem& item : MainDialog().items) {
        if (item.id == id) {
            return DialogItemGeometry(item);
        }
    }
    return QRect();
}

std::vector<QRect> AllControls() {
    std::vector<QRect> controls;
    for (const DialogItem& item : MainDialog().items) {
        controls.push_back(DialogItemGeometry(item));
    }
    return controls;
}

// Processor seconds of the whole program and of its first thread, the user-interface thread.
struct Cpu {
    double all = 0.0;
    double ui = 0.0;
};

Cpu CpuOf(pid_t pid) {
    const std::filesystem::path process = "/proc/" + std::to_string(pid);
    const std::optional<CTaskStat> all = CTaskStat::Read(process);
    const std::optional<CTaskStat> ui = CTaskStat::Read(process / "task" / std::to_string(pid));
    return Cpu{all ? all->cpuSeconds : 0.0, ui ? ui->cpuSeconds : 0.0};
}

double StatusMb(pid_t pid, const char* field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            return std::strtod(line.c_str() + std::string(field).size(), nullptr) * 1024.0 / 1e6;
        }
    }
    return -1.0;
}

class CProgramRun {
public:
    CProgramRun(CDamageWatch& watch, CXClicker& clicker, pid_t pid)
        : m_watch(watch), m_clicker(clicker), m_pid(pid), m_origin(watch.Origin()) {}

    void Click(int id, bool onIndicator) {
        const QRect control = ControlRect(id).translated(m_origin);
        const QPoint at =
            onIndicator ? QPoint(control.left() + 7, control.center().y()) : control.center();
        m_clicker.Click(at.x(), at.y());
        Serve(milliseconds(150));
    }
    void Serve(milliseconds length) { m_watch.Collect(Clock::now() + length); }

    // Percent of a core of all threads and of the user-interface thread over `seconds`, and the
    // frames shown meanwhile.
    std::vector<Frame> Measure(double seconds, double& all, double& ui) {
        m_watch.Forget();
        const Cpu before = CpuOf(m_pid);
        Serve(milliseconds(static_cast<long>(seconds * 1000.0)));
        const Cpu after = CpuOf(m_pid);
        all = (after.all - before.all) / seconds * 100.0;
        ui = (after.ui - before.ui) / seconds * 100.0;
        std::vector<Frame> frames = FramesOf(m_watch.Damages());
        m_watch.Forget();
        return frames;
    }

    // Pictures of the window from the server, each once a frame has ended; a pair with exactly
    // one frame between them, and nothing changed while either was taken, compares that frame's
    // pixels with what changed between the two pictures.
    void ComparePictures(double seconds, CSamples& ratios, CSamples& changed) {
        const Clock::time_point end = Clock::now() + milliseconds(static_cast<long>(seconds * 1e3));
        m_watch.Forget();
        QImage previous = m_watch.Grab();
        bool previousClean = m_watch.Damages().empty();
        m_watch.Forget();
        while (Clock::now() < end) {
            while (m_watch.Damages().empty() ||
                   Clock::now() - m_watch.Damages().back().seen < Clock::duration(kFrameEnd)) {
                m_watch.Collect(Clock::now() + milliseconds(1));
            }
            const std::vector<Frame> between = FramesOf(m_watch.Damages());
            const std::size_t seen = m_watch.Damages().size();
            QImage picture = m_watch.Grab();
            const bool clean = m_watch.Damages().size() == seen;
            if (previousClean && clean && between.size() == 1 && !picture.isNull()) {
                const long long boxes = AreaOf(ChangedBoxes(previous, picture));
                if (boxes > 0) {
                    ratios.Add(static_cast<double>(between.front().Pixels()) / boxes);
                    changed.Add(static_cast<double>(boxes));
                }
            }
            previous = std::move(picture);
            previousClean = clean;
            m_watch.Forget();
        }
    }

private:
    CDamageWatch& m_watch;
    CXClicker& m_clicker;
    pid_t m_pid;
    QPoint m_origin;
};

int ControlFrames(const std::vector<Frame>& frames) {
    const std::vector<QRect> controls = AllControls();
    int touching = 0;
    for (const Frame& frame : frames) {
        bool touches = false;
        for (const QRect& control : controls) {
            touches = touches || frame.region.intersects(control);
        }
        touching += touches;
    }
    return touching;
}

double MedianPixels(const std::vector<Frame>& frames) {
    CSamples pixels;
    for (const Frame& frame : frames) {
        pixels.Add(static_cast<double>(frame.Pixels()));
    }
    return pixels.Median();
}

// The private X server and the program's private folders for one start.
struct Session {
    std::string display;
    std::filesystem::path folder;
};

std::optional<Session> StartSession(CChildProcess& xvfb) {
    const std::optional<std::string> number = xvfb.ReadLine(kBound);
    if (!xvfb.Started() || !number) {
        return std::nullopt;
    }
    char folder[] = "/tmp/kalvex-probe.XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        return std::nullopt;
    }
    Session session{":" + *number, folder};
    setenv("DISPLAY", session.display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
        setenv(variable, folder, 1);
    }
    return session;
}

bool MeasureOnce(const std::string& program, const CProbeOptions& options, Figures& figures) {
    // -noreset: the server turns away a client that connects while it resets after its last
    // client went.
    CChildProcess xvfb("/usr/bin/Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24",
                                         "-nolisten", "tcp", "-noreset"});
    const std::optional<Session> session = StartSession(xvfb);
    if (!session) {
        std::fprintf(stderr, "no private X server\n");
        return false;
    }
    CDamageWatch watch(session->display);
    CXClicker clicker(session->display);
    if (!watch.Valid() || !clicker.Valid()) {
        std::fprintf(stderr, "the X server has no DAMAGE or XTEST\n");
        return false;
    }
    CChildProcess kalvex(program, {});
    if (!watch.WaitForWindow(kTitle, Clock::now() + kBound)) {
        std::fprintf(stderr, "no window of %s appeared\n", program.c_str());
        return false;
    }
    figures.startMs =
        std::chrono::duration<double, std::milli>(watch.Damages().front().seen - kalvex.SpawnTime())
            .count();
    CProgramRun run(watch, clicker, kalvex.Pid());
    run.Serve(milliseconds(1500));
    for (const int id : kCargoIds) {
        run.Click(id, true);
    }
    run.Click(IDC_START, false);
    run.Serve(milliseconds(1000));
    const std::vector<Frame> frames =
        run.Measure(options.Number("run"), figures.runAll, figures.runUi);
    figures.framesPerSecond = static_cast<double>(frames.size()) / options.Number("run");
    figures.pixelsPerFrame = MedianPixels(frames);
    figures.controlFrames = ControlFrames(frames);
    CSamples ratios;
    CSamples changed;
    run.ComparePictures(options.Number("pictures"), ratios, changed);
    figures.pixelRatio = ratios.Median();
    figures.changedPerFrame = changed.Median();
    figures.ratioFrames = ratios.Count();
    figures.residentMb = StatusMb(kalvex.Pid(), "VmRSS:");
    run.Click(IDC_STOP, false);
    run.Serve(milliseconds(1000));
    figures.idleFrames = static_cast<int>(
        run.Measure(options.Number("idle"), figures.idleAll, figures.idleUi).size());
    figures.peakMb = StatusMb(kalvex.Pid(), "VmHWM:");
    kalvex.Wait(milliseconds(0));
    xvfb.Wait(milliseconds(0));
    std::filesystem::remove_all(session->folder);
    return true;
}

void PrintRun(int start, const Figures& f) {
    std::printf(
        "start %d: first frame %.0f ms; run: all threads %.1f %%, user-interface thread %.1f %%, "
        "%.1f frames/s, %.0f pixels/frame (changed boxes %.0f: %.2f x, %zu pictured), %d frames "
        "touched a control; idle: %.1f %% and %.1f %%, %d frames; memory %.1f MB (peak %.1f)\n",
        start, f.startMs, f.runAll, f.runUi, f.framesPerSecond, f.pixelsPerFrame, f.changedPerFrame,
        f.pixelRatio, f.ratioFrames, f.controlFrames, f.idleAll, f.idleUi, f.idleFrames,
        f.residentMb, f.peakMb);
}

}  // namespace

int main(int argc, char** argv) {
    const CProbeOptions options(argc, argv,
                                {{"starts", 3.0}, {"run", 10.0}, {"idle", 5.0}, {"pictures", 3.0}});
    if (!options.Valid()) {
        return 2;
    }
    const char* other = std::getenv("KALVEX_PROBE_PROGRAM");
    const std::string program = other != nullptr && *other != '\0' ? other : KALVEX_PROGRAM;
    std::printf(
        "%s under Xvfb on Qt's X platform, 200 g cargo; %g s of a run, %g s idle; "
        "processor time in clock ticks of %.0f ms\n",
        program.c_str(), options.Number("run"), options.Number("idle"),
        1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK)));
    std::vector<Figures> all;
    for (int start = 1; start <= static_cast<int>(options.Number("starts")); ++start) {
        Figures figures;
        if (!MeasureOnce(program, options, figures)) {
            return 1;
        }
        PrintRun(start, figures);
        all.push_back(figures);
    }
    const auto median = [&all](double Figures::*field) {
        CSamples samples;
        for (const Figures& figures : all) {
            samples.Add(figures.*field);
        }
        return samples.Median();
    };
    const double runAll = median(&Figures::runAll);
    const double runUi = median(&Figures::runUi);
    const double idleAll = median(&Figures::idleAll);
    const double fps = median(&Figures::framesPerSecond);
    const double ratio = median(&Figures::pixelRatio);
    int controlFrames = 0;
    for (const Figures& figures : all) {
        controlFrames += figures.controlFrames;
    }
    std::printf("medians over %zu starts:\n", all.size());
    std::printf("  run, all threads: %.1f %% of a core (goal <= %.0f %%): %s\n", runAll,
                kRunAllGoal, Verdict(runAll <= kRunAllGoal));
    std::printf("  run, user-interface thread: %.1f %% (goal <= %.0f %%): %s\n", runUi, kRunUiGoal,
                Verdict(runUi <= kRunUiGoal));
    std::printf("  idle, all threads: %.2f %% (goal 0): %s\n", idleAll, Verdict(idleAll == 0.0));
    std::printf("  frames shown per second: %.1f (goal %.0f): %s\n", fps, kFramesGoal,
                Verdict(fps >= kFramesGoal - 1.0 && fps <= kFramesGoal + 1.0));
    std::printf(
        "  pixels per shown frame: %.0f, %.2f x the changed boxes' %.0f (goal <= %.1f x): "
        "%s\n",
        median(&Figures::pixelsPerFrame), ratio, median(&Figures::changedPerFrame), kPixelsGoal,
        Verdict(ratio <= kPixelsGoal));
    std::printf("  frames that touched a control: %d (goal 0): %s\n", controlFrames,
                Verdict(controlFrames == 0));
    std::printf("  spawn to first frame: %.0f ms; resident memory %.1f MB, peak %.1f MB\n",
                median(&Figures::startMs), median(&Figures::residentMb), median(&Figures::peakMb));
    return 0;
}
