// Responsiveness of the control panel to clicks at moments that nothing in the program chooses.
// A thread of the probe clicks the real cargo check boxes of the real dialog while the
// user-interface thread runs its event loop, first between runs, then during a run. Each click
// falls at a uniformly random moment of a slot of its own (the slots are kSlot apart, the clicks
// at least kSlot - kSpread apart), whatever the program is doing then, so that a click is as likely
// to land early in a frame, where the wait for the drawing lock is longest, as late in it.
//
// The clicks take the real way into the program: on Qt's X platform (QT_QPA_PLATFORM=xcb, with
// DISPLAY set) through the X server by XTEST, so that the server, Qt's X connection and its event
// loop deliver them as a user's; on the offscreen platform as mouse events posted to the box's
// event queue. For each click it prints apart: the delivery (the click to the press reaching the
// box), the press (Qt's handling of it, which repaints the pressed box, until the release reaches
// the box), the release up to the dialog's routing, the wait for the drawing lock, and the
// handler's own work; and the whole, from the click to the handler's return, against the goals.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QPointingDevice>
#include <QTest>
#include <QTimer>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "Laboratory.h"
#include "ProbeApplication.h"
#include "ProbeDialog.h"
#include "ProbeMain.h"
#include "ProbeOptions.h"
#include "Resource.h"
#include "Samples.h"
#include "Verdict.h"
#include "WinThread.h"
#include "XClicker.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr double kIdleP99 = 2.0;     // ms, between runs
constexpr double kRunMedian = 6.0;   // ms, during a run
constexpr double kRunP99 = 11.5;     // ms: a frame of 10 ms that holds the lock, and the handler
constexpr milliseconds kSlot{50};    // one click per slot
constexpr milliseconds kSpread{30};  // where in its slot a click falls: three whole frames
constexpr milliseconds kAfterStart{300};

const int kCargoIds[] = {IDC_CARGO20, IDC_CARGO30, IDC_CARGO40, IDC_CARGO50, IDC_CARGO60};

// One click's moments, each set once by the thread that sees it.
struct Click {
    Clock::time_point injected;  // by the clicking thread, just before the click goes out
    Clock::time_point pressed;   // the press reached the box
    Clock::time_point released;  // the release reached the box
    CProbeDialog::CommandTimes command;
};

// The way the clicks go into the program.
class CClickWay {
public:
    virtual ~CClickWay() = default;
    virtual void Click(int box) = 0;
};

// Through the X server: the pointer moved onto the box's indicator, pressed and released.
class CThroughXServer : public CClickWay {
public:
    CThroughXServer(const std::string& display, std::vector<QPoint> onScreen)
        : m_clicker(display), m_onScreen(std::move(onScreen)) {}
    bool Valid() const { return m_clicker.Valid(); }
    void Click(int box) override { m_clicker.Click(m_onScreen[box].x(), m_onScreen[box].y()); }

private:
    CXClicker m_clicker;
    std::vector<QPoint> m_onScreen;
};

// Into the box's event queue, as the platform's own events of a press and a release.
class CPostedToBox : public CClickWay {
public:
    CPostedToBox(std::vector<QPointer<QAbstractButton>> boxes, const QPointingDevice* mouse)
        : m_boxes(std::move(boxes)), m_mouse(mouse) {}
    void Click(int box) override {
        QAbstractButton* target = m_boxes[box];
        const QPointF at(7.0, target->height() / 2.0);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held =
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QCoreApplication::postEvent(target, new QMouseEvent(type, at, at, Qt::LeftButton, held,
                                                                Qt::NoModifier, m_mouse));
        }
    }

private:
    std::vector<QPointer<QAbstractButton>> m_boxes;
    const QPointingDevice* m_mouse;
};

// Notes, on the user-interface thread, when the presses and releases reach the boxes and when
// the commands were routed, in the order of the clicks. A command takes the last press and
// release before it, those of its own click; the press of a second click on a box soon after the
// first comes as a double-click event.
class CClickLog : public QObject {
public:
    CClickLog(CProbeDialog& dialog, std::vector<Click>& clicks) : m_clicks(clicks) {
        for (const int id : kCargoIds) {
            m_boxes.push_back(dialog.Button(id));
        }
        dialog.TimeCommands([this](UINT id, const CProbeDialog::CommandTimes& times) {
            if (IsCargo(static_cast<int>(id)) && m_nHandled < m_clicks.size()) {
                Click& click = m_clicks[m_nHandled];
                click.pressed = m_lastPress;
                click.released = m_lastRelease;
                click.command = times;
                ++m_nHandled;
            }
        });
    }
    std::size_t Handled() const { return m_nHandled; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool onBox = std::find(m_boxes.begin(), m_boxes.end(), watched) != m_boxes.end();
        const QEvent::Type type = event->type();
        if (onBox && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)) {
            m_lastPress = Clock::now();
        } else if (onBox && type == QEvent::MouseButtonRelease) {
            m_lastRelease = Clock::now();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool IsCargo(int id) {
        return std::find(std::begin(kCargoIds), std::end(kCargoIds), id) != std::end(kCargoIds);
    }

    std::vector<Click>& m_clicks;
    std::vector<QObject*> m_boxes;
    Clock::time_point m_lastPress;
    Clock::time_point m_lastRelease;
    std::atomic<std::size_t> m_nHandled{0};
};

// Serves the event loop for `length`.
void Serve(milliseconds length) {
    QEventLoop loop;
    QTimer::singleShot(length, &loop, &QEventLoop::quit);
    loop.exec();
}

// `clicks.size()` clicks from another thread while this one runs its event loop; false if not all
// were handled within the bound.
bool ClickAll(CProbeDialog& dialog, CClickWay& way, std::mt19937& random,
              std::vector<Click>& clicks) {
    CClickLog log(dialog, clicks);
    qApp->installEventFilter(&log);
    QEventLoop loop;
    std::atomic<bool> handled{false};
    std::uniform_int_distribution<long> within(0, kSpread.count() * 1000);
    std::uniform_int_distribution<int> box(0, 4);
    std::vector<std::pair<Clock::duration, int>> plan;
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        plan.emplace_back(kSlot * static_cast<long>(i) + std::chrono::microseconds(within(random)),
                          box(random));
    }
    std::thread clicker([&] {
        const Clock::time_point start = Clock::now();
        for (std::size_t i = 0; i < clicks.size(); ++i) {
            std::this_thread::sleep_until(start + plan[i].first);
            clicks[i].injected = Clock::now();
            way.Click(plan[i].second);
        }
        const Clock::time_point bound = Clock::now() + kProbeBound;
        while (log.Handled() < clicks.size() && Clock::now() < bound) {
            std::this_thread::sleep_for(milliseconds(1));
        }
        handled = log.Handled() == clicks.size();
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    clicker.join();
    qApp->removeEventFilter(&log);
    dialog.TimeCommands({});
    return handled;
}

double Ms(Clock::duration length) {
    return std::chrono::duration<double, std::milli>(length).count();
}

// The parts of the clicks, and the whole.
struct Parts {
    CSamples whole, delivery, press, release, lockWait, handler;

    explicit Parts(const std::vector<Click>& clicks) {
        for (const Click& click : clicks) {
            whole.Add(Ms(click.command.end - click.injected));
            delivery.Add(Ms(click.pressed - click.injected));
            press.Add(Ms(click.released - click.pressed));
            release.Add(Ms(click.command.start - click.released));
            lockWait.Add(Ms(click.command.locked - click.command.start));
            handler.Add(Ms(click.command.end - click.command.locked));
        }
    }
    void Print() const {
        const std::pair<const char*, const CSamples*> rows[] = {
            {"delivery", &delivery},  {"press", &press},     {"release to routing", &release},
            {"lock wait", &lockWait}, {"handler", &handler},
        };
        for (const auto& [name, samples] : rows) {
            std::printf("    %-19s %s\n", name, samples->Summary("ms").c_str());
        }
    }
};

std::unique_ptr<CClickWay> WayInto(CProbeDialog& dialog) {
    std::vector<QPointer<QAbstractButton>> boxes;
    std::vector<QPoint> onScreen;
    for (const int id : kCargoIds) {
        QAbstractButton* box = dialog.Button(id);
        boxes.emplace_back(box);
        onScreen.push_back(box->mapToGlobal(QPoint(7, box->height() / 2)));
    }
    if (QGuiApplication::platformName() == "xcb") {
        auto way = std::make_unique<CThroughXServer>(qEnvironmentVariable("DISPLAY").toStdString(),
                                                     std::move(onScreen));
        return way->Valid() ? std::move(way) : nullptr;
    }
    return std::make_unique<CPostedToBox>(std::move(boxes),
                                          QPointingDevice::primaryPointingDevice());
}

int Probe(const CProbeOptions& options, CProbeDialog& dialog) {
    const std::unique_ptr<CClickWay> way = WayInto(dialog);
    if (way == nullptr) {
        std::fprintf(stderr, "no XTEST on the X server\n");
        return 1;
    }
    const auto count = static_cast<std::size_t>(options.Number("clicks"));
    const auto seed = options.Number("seed") != 0.0 ? static_cast<unsigned>(options.Number("seed"))
                                                    : std::random_device{}();
    std::mt19937 random(seed);
    std::printf(
        "Cargo clicks from another thread at random moments, %zu between runs and %zu "
        "during a run, on Qt's %s platform, seed %u\n",
        count, count, qPrintable(QGuiApplication::platformName()), seed);
    std::vector<Click> idle(count);
    std::vector<Click> running(count);
    bool clicked = ClickAll(dialog, *way, random, idle);
    QTest::mouseClick(dialog.Button(IDC_START), Qt::LeftButton);
    Serve(kAfterStart);
    clicked = clicked && ClickAll(dialog, *way, random, running);
    QTest::mouseClick(dialog.Button(IDC_STOP), Qt::LeftButton);
    const auto ended = [] { return AfxRunningThreadCount() == 0; };
    if (!clicked || !CProbeApplication::WaitUntil(ended, kProbeBound)) {
        std::fprintf(stderr, "a click was not handled or the worker did not end\n");
        return 1;
    }
    const Parts between(idle);
    const Parts during(running);
    const bool idleMet = between.whole.Percentile(99.0) <= kIdleP99;
    const bool runMet =
        during.whole.Median() <= kRunMedian && during.whole.Percentile(99.0) <= kRunP99;
    std::printf("between runs: %s (goal p99 <= %.0f ms): %s\n", between.whole.Summary("ms").c_str(),
                kIdleP99, Verdict(idleMet));
    between.Print();
    std::printf("during a run: %s (goal median <= %.0f ms, p99 <= %.1f ms): %s\n",
                during.whole.Summary("ms").c_str(), kRunMedian, kRunP99, Verdict(runMet));
    during.Print();
    dialog.DestroyWindow();
    std::printf("%s\n", idleMet && runMet ? "all goals met" : "SOME GOALS MISSED");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return CProbeMain::RunOnDialog(argc, argv, {{"clicks", 200.0}, {"seed", 0.0}}, Probe);
}
