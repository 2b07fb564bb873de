// The real program as a user's machine runs it: `kalvex` started on Qt's X platform in a private
// X server (Xvfb), driven by clicks through the server (XTest) and measured from outside. For
// each start: the time from the spawn to the first change of its window on the server; with the
// 200 g cargo, 10 s of a run and then 5 s idle, the processor time of each of its threads and of
// the X server from /proc, and the user-interface thread's wake-ups; the frames the server shows
// per second, the pixels each changes and the requests that change them, from the server's DAMAGE
// events; those pixels against the 16-pixel tiles and the bounding boxes of the pixels that
// really changed, from pictures of the window taken from the server between two frames; frames
// that touched a control of the dialog; clicks on the 20 g box, between runs and during one, from
// the click to the change of the mass field on the server; resident memory.
//
// The limit: after each start of the program, kalvex_limit_replay shows the frames that the start
// recorded (the rectangles the server got in each) in a window of its own, 100 a second, as
// directly as an X client can, in a fresh server measured the same way.
//
// With KALVEX_PROBE_BEFORE naming another build of kalvex, the starts alternate between that
// build ("before") and this one ("now") in one series, the limit after each start of this one, so
// that all three meet the same load of the shared machine; the medians come with their ratios.
//
//   kalvex_program_probe [--starts 3] [--run 10] [--idle 5] [--pictures 3] [--clicks 40]
//                        [--limit 1]
//
// KALVEX_PROBE_PROGRAM in the environment names another build of kalvex to measure as "now";
// KALVEX_PROBE_WRAPPER, a command line that starts it, such as a profiler's (its figures of time
// then mean nothing; worker_instructions.sh counts the worker's instructions so).

#include <unistd.h>

#include <QRegion>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ChangedBoxes.h"
#include "ChildProcess.h"
#include "ControlFactory.h"
#include "DamageWatch.h"
#include "KalvexResources.h"
#include "ProbeMain.h"
#include "ProbeOptions.h"
#include "Resource.h"
#include "Samples.h"
#include "ThreadTimes.h"
#include "Verdict.h"
#include "XClicker.h"
#include "XServerSession.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using Group = CThreadTimes::Group;

constexpr const char* kTitle = "Kalvex pendulum";
constexpr const char* kLimitTitle = "Kalvex limit";
constexpr double kRunAllGoal = 5.0;    // % of a core, all threads during a run, busy machine
constexpr double kServerGoal = 1.5;    // the X server's time over the limit's
constexpr double kFramesGoal = 100.0;  // shown per second
constexpr double kPixelsGoal = 1.5;    // pixels per frame over the changed tiles' pixels
constexpr double kIdleClickP99 = 2.0;  // ms, between runs
constexpr milliseconds kBound{60000};
// Changes on the server less than this apart belong to one shown frame; frames are 10 ms apart.
constexpr std::uint32_t kFrameGapMs = 2;
// A frame is taken as complete once nothing has changed for this long.
constexpr milliseconds kFrameEnd{2};
// A click falls at a random moment of this much time, three whole frames, after the last one
// settled; the mass field is waited for this long at most.
constexpr int kClickSpreadMs = 30;
constexpr milliseconds kClickSettle{40};
constexpr milliseconds kClickBound{500};
const int kCargoIds[] = {IDC_CARGO20, IDC_CARGO30, IDC_CARGO40, IDC_CARGO50, IDC_CARGO60};

struct Frame {
    QRegion region;
    std::vector<QRect> rects;  // as the server got them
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
        frames.back().rects.push_back(damage.area);
        last = damage.serverTime;
    }
    return frames;
}

// What one start measured; the limit's starts fill only the run's processor times (its
// replay's as all threads), the server's and the frames'.
struct Figures {
    double startMs = 0.0;  // spawn to the window's first change
    // During the run, % of a core.
    double runAll = 0.0;
    double runUi = 0.0;
    double runWorker = 0.0;
    double runXReader = 0.0;
    double runPool = 0.0;
    double runOther = 0.0;
    double runServer = 0.0;
    double uiWakesPerFrame = 0.0;    // the user-interface thread's waits that ended
    double poolWakesPerFrame = 0.0;  // Qt's thread pool's
    double framesPerSecond = 0.0;
    double pixelsPerFrame = 0.0;    // median over the run's frames
    double requestsPerFrame = 0.0;  // rectangles the server got, median
    double tilesPerFrame = 0.0;     // median of the changed tiles' pixels, from the pictures
    double tileRatio = 0.0;         // median of a frame's pixels over its changed tiles' pixels
    double boxesPerFrame = 0.0;     // median of the changed boxes' pixels, from the pictures
    double boxRatio = 0.0;
    std::size_t ratioFrames = 0;
    int controlFrames = 0;  // frames of the run that touched a control
    double idleAll = 0.0;   // % of a core while idle
    int idleFrames = 0;
    double residentMb = 0.0;
    double peakMb = 0.0;
    CSamples idleClicks;  // ms from the click to the mass field's change on the server
    CSamples runClicks;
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

double StatusMb(pid_t pid, const char* field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            return std::strtod(line.c_str() + std::string(field).size(), nullptr) * 1024.0 / 1e6;
        }
    }
    return -1.0;
}

double Percent(const CThreadTimes& used, Group group, double seconds) {
    return used.Of(group).cpuSeconds / seconds * 100.0;
}

// What a stretch of time of a start saw: the frames on the server and the processor time of
// the program's threads and of the server.
struct Stretch {
    std::vector<Frame> frames;
    CThreadTimes program;
    CThreadTimes server;
};

class CProgramRun {
public:
    CProgramRun(CDamageWatch& watch, CXClicker* clicker, pid_t pid, pid_t server)
        : m_watch(watch),
          m_clicker(clicker),
          m_pid(pid),
          m_server(server),
          m_origin(watch.Origin()) {}

    void Click(int id, bool onIndicator) {
        ClickAt(id, onIndicator);
        Serve(milliseconds(150));
    }
    void Serve(milliseconds length) { m_watch.Collect(Clock::now() + length); }

    Stretch Measure(double seconds) {
        m_watch.Forget();
        const CThreadTimes program = CThreadTimes::Now(m_pid);
        const CThreadTimes server = CThreadTimes::Now(m_server);
        Serve(milliseconds(static_cast<long>(seconds * 1000.0)));
        Stretch stretch{FramesOf(m_watch.Damages()), CThreadTimes::Now(m_pid).Since(program),
                        CThreadTimes::Now(m_server).Since(server)};
        m_watch.Forget();
        return stretch;
    }

    // Pictures of the window from the server, each once a frame has ended; a pair with exactly
    // one frame between them, and nothing changed while either was taken, compares that frame's
    // pixels with what changed between the two pictures.
    void ComparePictures(double seconds, Figures& figures) {
        CSamples tileRatios;
        CSamples tiles;
        CSamples boxRatios;
        CSamples boxes;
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
                const double pixels = static_cast<double>(between.front().Pixels());
                const long long tileArea = ChangedTilesArea(previous, picture);
                const long long boxArea = AreaOf(ChangedBoxes(previous, picture));
                if (tileArea > 0) {
                    tileRatios.Add(pixels / static_cast<double>(tileArea));
                    tiles.Add(static_cast<double>(tileArea));
                    boxRatios.Add(pixels / static_cast<double>(boxArea));
                    boxes.Add(static_cast<double>(boxArea));
                }
            }
            previous = std::move(picture);
            previousClean = clean;
            m_watch.Forget();
        }
        figures.tileRatio = tileRatios.Median();
        figures.tilesPerFrame = tiles.Median();
        figures.boxRatio = boxRatios.Median();
        figures.boxesPerFrame = boxes.Median();
        figures.ratioFrames = tileRatios.Count();
    }

    // Clicks the 20 g box `count` times, each at a random moment, and notes for each the time
    // from the click to the first change of the mass field on the server. An even count leaves
    // the cargo as it was.
    CSamples ClickLatencies(int count, std::mt19937& random) {
        CSamples latencies;
        std::uniform_int_distribution<int> delay(0, kClickSpreadMs);
        const QRect mass = ControlRect(IDC_MASS);
        for (int i = 0; i < count; ++i) {
            Serve(milliseconds(delay(random)));
            m_watch.Forget();
            const Clock::time_point clicked = ClickAt(IDC_CARGO20, true);
            const Clock::time_point bound = clicked + kClickBound;
            std::optional<Clock::time_point> changed;
            while (!changed && Clock::now() < bound) {
                m_watch.Collect(Clock::now() + milliseconds(1));
                for (const CDamageWatch::Damage& damage : m_watch.Damages()) {
                    if (!changed && damage.area.intersects(mass)) {
                        changed = damage.seen;
                    }
                }
            }
            latencies.Add(
                std::chrono::duration<double, std::milli>(changed.value_or(bound) - clicked)
                    .count());
            Serve(kClickSettle);
        }
        return latencies;
    }

private:
    Clock::time_point ClickAt(int id, bool onIndicator) {
        const QRect control = ControlRect(id).translated(m_origin);
        const QPoint at =
            onIndicator ? QPoint(control.left() + 7, control.center().y()) : control.center();
        const Clock::time_point now = Clock::now();
        m_clicker->Click(at.x(), at.y());
        return now;
    }

    CDamageWatch& m_watch;
    CXClicker* m_clicker;
    pid_t m_pid;
    pid_t m_server;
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

template <typename Count>
double MedianOver(const std::vector<Frame>& frames, Count count) {
    CSamples samples;
    for (const Frame& frame : frames) {
        samples.Add(static_cast<double>(count(frame)));
    }
    return samples.Median();
}

void NoteRun(const Stretch& run, double seconds, Figures& figures) {
    figures.runAll = Percent(run.program, Group::All, seconds);
    figures.runUi = Percent(run.program, Group::UserInterface, seconds);
    figures.runWorker = Percent(run.program, Group::Worker, seconds);
    figures.runXReader = Percent(run.program, Group::XReader, seconds);
    figures.runPool = Percent(run.program, Group::ThreadPool, seconds);
    figures.runOther = Percent(run.program, Group::Other, seconds);
    figures.runServer = Percent(run.server, Group::All, seconds);
    const double frames = std::max<double>(1.0, static_cast<double>(run.frames.size()));
    const CThreadTimes::Use ui = run.program.Of(Group::UserInterface);
    figures.uiWakesPerFrame = static_cast<double>(ui.waits) / frames;
    figures.poolWakesPerFrame =
        static_cast<double>(run.program.Of(Group::ThreadPool).waits) / frames;
    figures.framesPerSecond = static_cast<double>(run.frames.size()) / seconds;
    figures.pixelsPerFrame = MedianOver(run.frames, [](const Frame& f) { return f.Pixels(); });
    figures.requestsPerFrame =
        MedianOver(run.frames, [](const Frame& f) { return f.rects.size(); });
}

// The program, behind the wrapper's words if one is set.
std::vector<std::string> CommandLine(const std::string& program) {
    std::vector<std::string> words;
    const char* wrapper = std::getenv("KALVEX_PROBE_WRAPPER");
    std::istringstream line(wrapper != nullptr ? wrapper : "");
    for (std::string word; line >> word;) {
        words.push_back(word);
    }
    words.push_back(program);
    return words;
}

bool MeasureProgram(const std::string& program, const CProbeOptions& options, int start,
                    Figures& figures, std::vector<Frame>& recorded, QSize& windowSize) {
    const CXServerSession session;
    if (!session.Valid()) {
        std::fprintf(stderr, "no private X server\n");
        return false;
    }
    CDamageWatch watch(session.Display());
    CXClicker clicker(session.Display());
    if (!watch.Valid() || !clicker.Valid()) {
        std::fprintf(stderr, "the X server has no DAMAGE or XTEST\n");
        return false;
    }
    const std::vector<std::string> words = CommandLine(program);
    CChildProcess kalvex(words.front(), std::vector<std::string>(words.begin() + 1, words.end()));
    if (!watch.WaitForWindow(kTitle, Clock::now() + kBound)) {
        std::fprintf(stderr, "no window of %s appeared\n", program.c_str());
        return false;
    }
    figures.startMs =
        std::chrono::duration<double, std::milli>(watch.Damages().front().seen - kalvex.SpawnTime())
            .count();
    windowSize = watch.Size();
    std::mt19937 random(static_cast<unsigned>(start));
    const int clicks = static_cast<int>(options.Number("clicks")) / 2 * 2;
    CProgramRun run(watch, &clicker, kalvex.Pid(), session.ServerPid());
    run.Serve(milliseconds(1500));
    for (const int id : kCargoIds) {
        run.Click(id, true);
    }
    figures.idleClicks = run.ClickLatencies(clicks, random);
    run.Click(IDC_START, false);
    run.Serve(milliseconds(1000));
    const Stretch during = run.Measure(options.Number("run"));
    NoteRun(during, options.Number("run"), figures);
    figures.controlFrames = ControlFrames(during.frames);
    recorded = during.frames;
    run.ComparePictures(options.Number("pictures"), figures);
    figures.runClicks = run.ClickLatencies(clicks, random);
    figures.residentMb = StatusMb(kalvex.Pid(), "VmRSS:");
    run.Click(IDC_STOP, false);
    run.Serve(milliseconds(1000));
    const Stretch idle = run.Measure(options.Number("idle"));
    figures.idleAll = Percent(idle.program, Group::All, options.Number("idle"));
    figures.idleFrames = static_cast<int>(idle.frames.size());
    figures.peakMb = StatusMb(kalvex.Pid(), "VmHWM:");
    kalvex.Wait(milliseconds(0));
    return true;
}

bool WriteFrames(const std::string& path, QSize size, const std::vector<Frame>& frames) {
    std::ofstream file(path);
    file << size.width() << ' ' << size.height() << '\n';
    for (const Frame& frame : frames) {
        for (const QRect& rect : frame.rects) {
            file << rect.x() << ' ' << rect.y() << ' ' << rect.width() << ' ' << rect.height()
                 << ' ';
        }
        file << '\n';
    }
    return static_cast<bool>(file.flush());
}

// The replay's run is as long as the program's, after a second to settle as the program's had.
bool MeasureLimit(const std::vector<Frame>& frames, QSize size, const CProbeOptions& options,
                  Figures& figures) {
    const CXServerSession session;
    CDamageWatch watch(session.Display());
    const std::string path = (session.Folder() / "frames").string();
    if (!session.Valid() || !watch.Valid() || !WriteFrames(path, size, frames)) {
        std::fprintf(stderr, "no private X server for the limit\n");
        return false;
    }
    const double seconds = options.Number("run");
    CChildProcess replay(KALVEX_LIMIT_REPLAY, {path, std::to_string(seconds + 2.0), kLimitTitle});
    if (replay.ReadLine(kBound) != "ready" ||
        !watch.WaitForWindow(kLimitTitle, Clock::now() + kBound)) {
        std::fprintf(stderr, "the limit's replay showed no window\n");
        return false;
    }
    CProgramRun run(watch, nullptr, replay.Pid(), session.ServerPid());
    run.Serve(milliseconds(1000));
    NoteRun(run.Measure(seconds), seconds, figures);
    replay.Wait(kBound);
    return true;
}

void PrintProgram(int start, const char* subject, const Figures& f) {
    std::printf(
        "start %d (%s): first frame %.0f ms; run: all threads %.2f %% (user interface %.2f, "
        "worker %.2f, X reader %.2f, thread pool %.2f, other %.2f), X server %.2f %%; "
        "%.2f wake-ups of the user-interface thread and %.2f of the pool a frame; "
        "%.1f frames/s, %.0f pixels in %.0f rectangles a frame (changed tiles %.0f: %.2f x; "
        "boxes %.0f: %.2f x; %zu pictured), %d frames touched a control; clicks to the mass "
        "field: between runs %s, during the run %s; idle: %.2f %%, %d frames; memory %.1f MB "
        "(peak %.1f)\n",
        start, subject, f.startMs, f.runAll, f.runUi, f.runWorker, f.runXReader, f.runPool,
        f.runOther, f.runServer, f.uiWakesPerFrame, f.poolWakesPerFrame, f.framesPerSecond,
        f.pixelsPerFrame, f.requestsPerFrame, f.tilesPerFrame, f.tileRatio, f.boxesPerFrame,
        f.boxRatio, f.ratioFrames, f.controlFrames, f.idleClicks.Summary("ms").c_str(),
        f.runClicks.Summary("ms").c_str(), f.idleAll, f.idleFrames, f.residentMb, f.peakMb);
}

void PrintLimit(int start, const Figures& f) {
    std::printf(
        "start %d (limit): replay %.2f %%, X server %.2f %%; %.2f wake-ups a frame; %.1f "
        "frames/s, %.0f pixels in %.0f rectangles a frame\n",
        start, f.runAll, f.runServer, f.uiWakesPerFrame, f.framesPerSecond, f.pixelsPerFrame,
        f.requestsPerFrame);
    std::fflush(stdout);
}

// The starts of one subject of the series and their medians.
class CSubject {
public:
    explicit CSubject(const char* name) : m_name(name) {}
    const char* Name() const { return m_name; }
    bool Empty() const { return m_starts.empty(); }
    void Add(const Figures& figures) { m_starts.push_back(figures); }
    double Median(double Figures::*field) const {
        CSamples samples;
        for (const Figures& figures : m_starts) {
            samples.Add(figures.*field);
        }
        return samples.Median();
    }
    // Medians over the starts of each start's median and p99.
    double ClickMedian(CSamples Figures::*clicks, double percent) const {
        CSamples samples;
        for (const Figures& figures : m_starts) {
            samples.Add((figures.*clicks).Percentile(percent));
        }
        return samples.Median();
    }
    int Sum(int Figures::*field) const {
        int sum = 0;
        for (const Figures& figures : m_starts) {
            sum += figures.*field;
        }
        return sum;
    }

private:
    const char* m_name;
    std::vector<Figures> m_starts;
};

void PrintMedians(const CSubject& subject) {
    std::printf(
        "  %s (%s): all threads %.2f %% (user interface %.2f, worker %.2f, X reader %.2f, thread "
        "pool %.2f, other %.2f), X server %.2f %%, %.2f wake-ups a frame, %.1f frames/s, %.0f "
        "pixels in %.0f rectangles a frame (changed tiles %.0f: %.2f x); clicks between runs "
        "median %.2f ms, p99 %.2f ms; during the run median %.2f ms, p99 %.2f ms; idle %.2f %%; "
        "first frame %.0f ms, memory %.1f MB (peak %.1f)\n",
        subject.Name(), "medians", subject.Median(&Figures::runAll),
        subject.Median(&Figures::runUi), subject.Median(&Figures::runWorker),
        subject.Median(&Figures::runXReader), subject.Median(&Figures::runPool),
        subject.Median(&Figures::runOther), subject.Median(&Figures::runServer),
        subject.Median(&Figures::uiWakesPerFrame), subject.Median(&Figures::framesPerSecond),
        subject.Median(&Figures::pixelsPerFrame), subject.Median(&Figures::requestsPerFrame),
        subject.Median(&Figures::tilesPerFrame), subject.Median(&Figures::tileRatio),
        subject.ClickMedian(&Figures::idleClicks, 50.0),
        subject.ClickMedian(&Figures::idleClicks, 99.0),
        subject.ClickMedian(&Figures::runClicks, 50.0),
        subject.ClickMedian(&Figures::runClicks, 99.0), subject.Median(&Figures::idleAll),
        subject.Median(&Figures::startMs), subject.Median(&Figures::residentMb),
        subject.Median(&Figures::peakMb));
}

void PrintVerdicts(const CSubject& now, const CSubject& before, const CSubject& limit) {
    const double all = now.Median(&Figures::runAll);
    const double ratio = now.Median(&Figures::tileRatio);
    const double fps = now.Median(&Figures::framesPerSecond);
    const double idleP99 = now.ClickMedian(&Figures::idleClicks, 99.0);
    std::printf("goals:\n");
    std::printf("  run, all threads: %.2f %% of a core (goal <= %.0f %%): %s\n", all, kRunAllGoal,
                Verdict(all <= kRunAllGoal));
    if (!limit.Empty()) {
        const double server = now.Median(&Figures::runServer) / limit.Median(&Figures::runServer);
        std::printf("  X server: %.2f x the limit's (goal <= %.1f x): %s\n", server, kServerGoal,
                    Verdict(server <= kServerGoal));
        std::printf("  all threads: %.2f x the limit's replay\n",
                    all / limit.Median(&Figures::runAll));
    }
    std::printf("  idle, all threads: %.2f %% (goal 0): %s\n", now.Median(&Figures::idleAll),
                Verdict(now.Median(&Figures::idleAll) == 0.0));
    std::printf("  frames shown per second: %.1f (goal %.0f): %s\n", fps, kFramesGoal,
                Verdict(fps >= kFramesGoal - 1.0 && fps <= kFramesGoal + 1.0));
    std::printf("  pixels per shown frame: %.2f x the changed tiles' (goal <= %.1f x): %s\n", ratio,
                kPixelsGoal, Verdict(ratio <= kPixelsGoal));
    std::printf("  frames that touched a control: %d (goal 0): %s\n",
                now.Sum(&Figures::controlFrames), Verdict(now.Sum(&Figures::controlFrames) == 0));
    std::printf("  clicks between runs, p99: %.2f ms (goal <= %.1f ms): %s\n", idleP99,
                kIdleClickP99, Verdict(idleP99 <= kIdleClickP99));
    if (before.Empty()) {
        return;
    }
    const auto versus = [&](const char* name, double Figures::*field) {
        std::printf("  %s: now %.2f, before %.2f: %.2f x\n", name, now.Median(field),
                    before.Median(field), now.Median(field) / before.Median(field));
    };
    versus("all threads, %", &Figures::runAll);
    versus("user-interface thread, %", &Figures::runUi);
    versus("X server, %", &Figures::runServer);
    versus("pixels per frame", &Figures::pixelsPerFrame);
    versus("first frame, ms", &Figures::startMs);
    versus("peak memory, MB", &Figures::peakMb);
    for (const auto& [name, clicks] : {std::pair{"between runs", &Figures::idleClicks},
                                       std::pair{"during the run", &Figures::runClicks}}) {
        const double nowMedian = now.ClickMedian(clicks, 50.0);
        const double nowP99 = now.ClickMedian(clicks, 99.0);
        const double beforeMedian = before.ClickMedian(clicks, 50.0);
        const double beforeP99 = before.ClickMedian(clicks, 99.0);
        std::printf("  clicks %s: median %.2f ms (before %.2f), p99 %.2f ms (before %.2f): %s\n",
                    name, nowMedian, beforeMedian, nowP99, beforeP99,
                    Verdict(nowMedian <= beforeMedian && nowP99 <= beforeP99));
    }
}

int Probe(const CProbeOptions& options) {
    const char* other = std::getenv("KALVEX_PROBE_PROGRAM");
    const std::string program = other != nullptr && *other != '\0' ? other : KALVEX_PROGRAM;
    const char* beforeProgram = std::getenv("KALVEX_PROBE_BEFORE");
    const bool withBefore = beforeProgram != nullptr && *beforeProgram != '\0';
    std::printf(
        "%s%s%s under Xvfb on Qt's X platform, 200 g cargo; %g s of a run, %g s idle; "
        "processor time from the scheduler, to the nanosecond\n",
        program.c_str(), withBefore ? " and before it " : "", withBefore ? beforeProgram : "",
        options.Number("run"), options.Number("idle"));
    CSubject now("now");
    CSubject before("before");
    CSubject limit("limit");
    int start = 0;
    for (int round = 0; round < static_cast<int>(options.Number("starts")); ++round) {
        Figures figures;
        std::vector<Frame> frames;
        QSize size;
        if (!MeasureProgram(program, options, ++start, figures, frames, size)) {
            return 1;
        }
        PrintProgram(start, now.Name(), figures);
        now.Add(figures);
        if (options.Number("limit") != 0.0) {
            Figures replayed;
            if (!MeasureLimit(frames, size, options, replayed)) {
                return 1;
            }
            PrintLimit(++start, replayed);
            limit.Add(replayed);
        }
        if (withBefore) {
            Figures earlier;
            if (!MeasureProgram(beforeProgram, options, ++start, earlier, frames, size)) {
                return 1;
            }
            PrintProgram(start, before.Name(), earlier);
            before.Add(earlier);
        }
        std::fflush(stdout);
    }
    std::printf("medians over %d rounds:\n", static_cast<int>(options.Number("starts")));
    for (const CSubject* subject : {&now, &before, &limit}) {
        if (!subject->Empty()) {
            PrintMedians(*subject);
        }
    }
    PrintVerdicts(now, before, limit);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return CProbeMain::Run(argc, argv,
                           {{"starts", 3.0},
                            {"run", 10.0},
                            {"idle", 5.0},
                            {"pictures", 3.0},
                            {"clicks", 40.0},
                            {"limit", 1.0}},
                           Probe);
}
