#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ClientImage.h"
#include "ClientView.h"
#include "RowName.h"
#include "ScreenImage.h"

namespace {

using namespace std::chrono_literals;

constexpr int kWaitMs = 5000;
constexpr QRgb kWhite = qRgb(255, 255, 255);

// A view as the dialog has one: it paints the part of the shown frame it is asked for, counts
// its paints and keeps the region of the last.
class CountingView : public QWidget {
public:
    explicit CountingView(const CClientImage& image) : m_image(image) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(image.Width(), image.Height());
    }
    int Paints() const { return m_nPaints; }
    const QRegion& LastRegion() const { return m_lastRegion; }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        m_image.PaintTo(painter, event->region());
        ++m_nPaints;
        m_lastRegion = event->region();
    }

private:
    const CClientImage& m_image;
    int m_nPaints = 0;
    QRegion m_lastRegion;
};

QImage ShownFrame(const CClientImage& image) {
    QImage frame(image.Width(), image.Height(), QImage::Format_RGB32);
    QPainter painter(&frame);
    image.PaintTo(painter);
    return frame;
}

bool AllPixelsAre(const QImage& image, QRgb color) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != color) {
                return false;
            }
        }
    }
    return true;
}

TEST(ClientImageTest, StartsInItsBackgroundAndClearsToAColour) {
    CClientImage image(30, 20, RGB(1, 2, 3));
    EXPECT_EQ(image.Snapshot().size(), QSize(30, 20));
    EXPECT_TRUE(AllPixelsAre(image.Snapshot(), qRgb(1, 2, 3)));
    EXPECT_TRUE(AllPixelsAre(ShownFrame(image), qRgb(1, 2, 3)));
    image.Clear(RGB(235, 235, 235));
    EXPECT_TRUE(AllPixelsAre(image.Snapshot(), qRgb(235, 235, 235)));
}

TEST(ClientImageTest, ShowsABurstOnceAfterDrawingPauses) {
    // A long quiet time, so that the user-interface thread's own event processing between the
    // calls of the burst cannot pass for a pause.
    CClientImage image(64, 48, kErasePenColor, 300ms);
    CountingView view(image);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.Paints() > 0; }, kWaitMs));
    const int paintsBefore = view.Paints();
    image.AttachView(&view);

    const std::unique_ptr<CRasterDC> surface = image.OpenSurface();
    CPen pen(PS_SOLID, 2, kDrawingPenColor);
    surface->SelectObject(&pen);
    for (int i = 0; i < 20; ++i) {
        surface->MoveTo(0, i * 2);
        surface->LineTo(64, i * 2);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(image.ShownCount(), 0) << "shown while drawing went on";
    EXPECT_TRUE(image.IsShowPending());

    ASSERT_TRUE(QTest::qWaitFor([&] { return image.ShownCount() > 0; }, kWaitMs));
    EXPECT_EQ(image.ShownCount(), 1);
    EXPECT_FALSE(image.IsShowPending()) << "still busy after showing";
    EXPECT_EQ(ShownFrame(image), image.Snapshot()) << "the shown frame is not the last one";
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.Paints() > paintsBefore; }, kWaitMs));
    EXPECT_EQ(view.Paints(), paintsBefore + 1);
}

TEST(ClientImageTest, AWorkerDrawsWithoutWaitingForTheUserInterfaceThread) {
    CClientImage image(64, 48, kErasePenColor);
    // This thread processes no events until the worker has ended: a drawing call that waited
    // for it would never return.
    std::thread worker([&] {
        const std::unique_ptr<CRasterDC> surface = image.OpenSurface();
        CPen pen(PS_SOLID, 2, kDrawingPenColor);
        surface->SelectObject(&pen);
        for (int i = 0; i < 1000; ++i) {
            surface->MoveTo(0, i % 48);
            surface->LineTo(64, i % 48);
        }
        surface->SelectObject(nullptr);
    });
    worker.join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return image.ShownCount() > 0; }, kWaitMs));
    EXPECT_EQ(image.ShownCount(), 1) << "one request at a time";
    EXPECT_EQ(ShownFrame(image), image.Snapshot());
}

// A pixel of a snapshot, with where it is and its colour, for failure messages.
std::string Described(const QImage& shot, QPoint at) {
    char text[48];
    std::snprintf(text, sizeof text, "(%d, %d) #%08x", at.x(), at.y(),
                  static_cast<unsigned>(shot.pixel(at)));
    return text;
}

// What the worker of SnapshotsNeverCatchACallHalfDone may leave between two of its calls: the
// image just cleared (one colour all over), or just outlined by a rectangle over the whole image
// (one colour, not white, on all four sides, white inside). Empty if `shot` shows one of them;
// otherwise what is wrong, with the pixels that tell.
std::string HalfDoneCallIn(const QImage& shot) {
    const int width = shot.width();
    const int height = shot.height();
    const QPoint centre(width / 2, height / 2);
    if (shot.pixel(centre) != kWhite) {
        const QPoint corner(0, 0);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (shot.pixel(x, y) != shot.pixel(corner)) {
                    return "neither cleared nor outlined: " + Described(shot, QPoint(x, y)) +
                           " differs from " + Described(shot, corner) + ", centre " +
                           Described(shot, centre);
                }
            }
        }
        return {};
    }
    const QPoint top(width / 2, 0);
    if (shot.pixel(top) == kWhite) {
        return "white inside but no top side: " + Described(shot, top);
    }
    struct Probe {
        const char* name;
        QPoint at;
        bool inside;  // white, else the top side's colour
    };
    const Probe probes[] = {
        {"bottom side", QPoint(width / 2, height - 1), false},
        {"left side", QPoint(0, height / 2), false},
        {"right side", QPoint(width - 1, height / 2), false},
        {"inside below the top side", QPoint(width / 2, 1), true},
    };
    for (const Probe& probe : probes) {
        const QRgb expected = probe.inside ? kWhite : shot.pixel(top);
        if (shot.pixel(probe.at) != expected) {
            return std::string("white inside but the ") + probe.name +
                   " is wrong: " + Described(shot, probe.at) + ", top side " + Described(shot, top);
        }
    }
    return {};
}

// Each snapshot shows the image between two whole calls. The first wrong snapshot ends the
// watch and stops the worker, and the verdict comes only once the worker is joined: a failed
// assertion that left the test with the worker still running would end the whole program.
TEST(ClientImageTest, SnapshotsNeverCatchACallHalfDone) {
    constexpr int kWidth = 64;
    constexpr int kHeight = 48;
    CClientImage image(kWidth, kHeight, kErasePenColor);
    std::atomic<bool> done{false};
    std::atomic<bool> stop{false};
    std::thread worker([&] {
        const std::unique_ptr<CRasterDC> surface = image.OpenSurface();
        CPen pens[2] = {{PS_SOLID, 2, RGB(0, 160, 0)}, {PS_SOLID, 2, RGB(160, 160, 0)}};
        for (int i = 0; i < 3000 && !stop; ++i) {
            image.Clear(i % 2 == 0 ? RGB(200, 0, 0) : RGB(0, 0, 200));
            surface->SelectObject(&pens[i % 2]);
            surface->Rectangle(CRect(0, 0, kWidth, kHeight));
        }
        surface->SelectObject(nullptr);
        done = true;
    });
    int snapshots = 0;
    std::string failure;
    while (!done && failure.empty()) {
        ++snapshots;
        if (const std::string wrong = HalfDoneCallIn(image.Snapshot()); !wrong.empty()) {
            failure = "snapshot " + std::to_string(snapshots) + ": " + wrong;
        }
    }
    stop = true;
    worker.join();
    EXPECT_EQ(failure, "");
}

// The tiles of the client image that hold any pixel of `pixels`, within an image of `size`.
QRegion TilesHolding(const std::vector<QRect>& pixels, QSize size) {
    constexpr int kTile = CChangedTiles::kTile;
    QRegion tiles;
    for (const QRect& rect : pixels) {
        const QPoint first(rect.left() / kTile * kTile, rect.top() / kTile * kTile);
        const QPoint end((rect.right() / kTile + 1) * kTile, (rect.bottom() / kTile + 1) * kTile);
        tiles += QRect(first, end - QPoint(1, 1)).intersected(QRect(QPoint(0, 0), size));
    }
    return tiles;
}

std::string Described(const QRegion& region) {
    std::string text;
    for (const QRect& rect : region) {
        char part[64];
        std::snprintf(part, sizeof part, "%s(%d, %d)-(%d, %d)", text.empty() ? "" : " ",
                      rect.left(), rect.top(), rect.right(), rect.bottom());
        text += part;
    }
    return text.empty() ? "nothing" : text;
}

using Drawing = std::function<void(CDC&, CPen& pen, CPen& erase)>;

struct ChangeRow {
    const char* name;
    Drawing draw;
    std::vector<QRect> changed;  // pixels, by the points of their corners, both included
};

void PrintTo(const ChangeRow& row, std::ostream* os) {
    *os << row.name;
}

const ChangeRow kChangeRows[] = {
    {"a square",
     [](CDC& dc, CPen& pen, CPen&) {
         dc.SelectObject(&pen);
         dc.Rectangle(CRect(20, 20, 40, 40));
     },
     {QRect(QPoint(19, 19), QPoint(39, 39))}},
    {"two squares, one far below the other",
     [](CDC& dc, CPen& pen, CPen&) {
         dc.SelectObject(&pen);
         dc.Rectangle(CRect(20, 10, 30, 20));
         dc.Rectangle(CRect(20, 80, 30, 90));
     },
     {QRect(QPoint(19, 9), QPoint(29, 19)), QRect(QPoint(19, 79), QPoint(29, 89))}},
    {"a square drawn, erased and drawn 2 pixels lower before a show: where it ends",
     [](CDC& dc, CPen& pen, CPen& erase) {
         dc.SelectObject(&pen);
         dc.Rectangle(CRect(20, 20, 60, 60));
         dc.SelectObject(&erase);
         dc.Rectangle(CRect(20, 20, 60, 60));
         dc.SelectObject(&pen);
         dc.Rectangle(CRect(20, 22, 60, 62));
     },
     {QRect(QPoint(19, 21), QPoint(59, 61))}},
    {"a line through the whole width, its ends far outside",
     [](CDC& dc, CPen& pen, CPen&) {
         dc.SelectObject(&pen);
         dc.MoveTo(-5000, 60);
         dc.LineTo(5000, 60);
     },
     {QRect(QPoint(0, 59), QPoint(199, 60))}},
    {"a diagonal line: the tiles along it, not its bounds",
     [](CDC& dc, CPen& pen, CPen&) {
         dc.SelectObject(&pen);
         dc.MoveTo(0, 0);
         dc.LineTo(64, 64);
     },
     {QRect(QPoint(0, 0), QPoint(15, 15)), QRect(QPoint(16, 15), QPoint(31, 31)),
      QRect(QPoint(32, 31), QPoint(47, 47)), QRect(QPoint(48, 47), QPoint(63, 63))}},
    {"a line drawn and erased again",
     [](CDC& dc, CPen& pen, CPen& erase) {
         dc.SelectObject(&pen);
         dc.MoveTo(20, 20);
         dc.LineTo(150, 90);
         dc.SelectObject(&erase);
         dc.MoveTo(20, 20);
         dc.LineTo(150, 90);
     },
     {}},
};

class ClientImageShow : public testing::TestWithParam<ChangeRow> {};

// A show repaints the tiles that hold changed pixels and nothing else: not the whole image, nor
// the bounds of all that was drawn, nor the tiles of pixels that were drawn over and came back
// as they were. A 2-pixel outline of (left, top, right, bottom) covers left - 1 .. right - 1 and
// top - 1 .. bottom - 1; a figure's inside changes too, to white.
TEST_P(ClientImageShow, AShowRepaintsOnlyTheTilesThatChanged) {
    const ChangeRow& row = GetParam();
    CClientImage image(200, 120, kErasePenColor);
    CountingView view(image);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.Paints() > 0; }, kWaitMs));
    image.AttachView(&view);
    const int paintsBefore = view.Paints();
    {
        const std::unique_ptr<CRasterDC> surface = image.OpenSurface();
        CPen pen(PS_SOLID, 2, kDrawingPenColor);
        CPen erase(PS_SOLID, 2, kErasePenColor);
        row.draw(*surface, pen, erase);
        surface->SelectObject(nullptr);
    }
    ASSERT_TRUE(WaitUntilShown(image));

    const QRegion expected = TilesHolding(row.changed, QSize(200, 120));
    EXPECT_EQ(Described(image.LastShownRegion()), Described(expected));
    EXPECT_EQ(view.Paints(), paintsBefore + (row.changed.empty() ? 0 : 1));
    if (!row.changed.empty()) {
        EXPECT_EQ(Described(view.LastRegion()), Described(expected)) << "the view's repaint";
    }
    EXPECT_EQ(ScreenImage(view), image.Snapshot()) << "what the window shows";
}

INSTANTIATE_TEST_SUITE_P(, ClientImageShow, testing::ValuesIn(kChangeRows), RowNamed());

// A moving picture with the edge cases of the bounds, each part in a corner of its own so that
// the bounds of one do not cover another's: a rod turning with its ends beyond the top and left
// edges, a rectangle coming in over the left edge, a growing ellipse, a round rectangle and a
// short line that jump, and text whose letters reach beyond its box ("j" and "f"; it is drawn
// black on white with either pen, so it leaves a trail).
void DrawScene(CDC& dc, int frame) {
    const double angle = frame * 0.07;
    const int dx = static_cast<int>(std::lround(70.0 * std::cos(angle)));
    const int dy = static_cast<int>(std::lround(70.0 * std::sin(angle)));
    dc.MoveTo(40 - dx, 40 - dy);
    dc.LineTo(40 + dx, 40 + dy);
    dc.Rectangle(CRect(frame * 2 - 40, 130, frame * 2 - 10, 150));
    dc.Ellipse(CRect(200, 10, 212 + frame, 30 + frame / 2));
    dc.RoundRect(200, 150 + frame % 7, 250, 160 + frame % 7, 5, 2);
    dc.MoveTo(20, 190 - 3 * (frame % 5));
    dc.LineTo(120, 190 - 3 * (frame % 5));
    dc.TextOut(130 + frame % 13, 100 + frame % 3, "jf 0.125");
}

constexpr int kSceneFrames = 80;

// The worker's order: draw, pause, erase with the background's pen, next frame; then the last
// frame drawn again. Between the calls the pauses vary, so that some frames are shown and
// others are drawn over before a show.
void DrawRun(CDC& dc, const std::function<void()>& pause) {
    CPen pen(PS_SOLID, 2, kDrawingPenColor);
    CPen erase(PS_SOLID, 2, kErasePenColor);
    for (int frame = 0; frame < kSceneFrames; ++frame) {
        dc.SelectObject(&pen);
        DrawScene(dc, frame);
        pause();
        dc.SelectObject(&erase);
        DrawScene(dc, frame);
    }
    dc.SelectObject(&pen);
    DrawScene(dc, kSceneFrames);
    dc.SelectObject(nullptr);
}

// The first pixel at which two images differ, for a failure message; empty when they agree.
std::string FirstDifference(const QImage& shown, const QImage& expected) {
    if (shown.size() != expected.size()) {
        return "the sizes differ";
    }
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != expected.pixel(x, y)) {
                return Described(shown, QPoint(x, y)) + " where a plain image has " +
                       Described(expected, QPoint(x, y));
            }
        }
    }
    return {};
}

// After a run of frames from a worker, shown a changed part at a time, the window shows exactly
// what the same drawing calls leave on a plain image: no pixel was lost at the edge of a part.
TEST(ClientImageTest, AfterARunTheWindowShowsWhatAPlainImageGetsFromTheSameDrawing) {
    CClientImage image(300, 200, kErasePenColor);
    CClientView view(image, nullptr);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(WaitUntilShown(image));

    std::atomic<bool> done{false};
    std::thread worker([&] {
        std::mt19937 random(7);
        std::uniform_int_distribution<int> microseconds(0, 3000);
        const std::unique_ptr<CRasterDC> surface = image.OpenSurface();
        DrawRun(*surface, [&] {
            std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        });
        done = true;
    });
    const bool ended = QTest::qWaitFor([&] { return done.load(); }, 30000);
    worker.join();
    ASSERT_TRUE(ended);
    ASSERT_TRUE(WaitUntilShown(image));
    EXPECT_GT(image.ShownCount(), 1) << "shown during the run";

    QImage plain(300, 200, QImage::Format_RGB32);
    plain.fill(qRgb(235, 235, 235));
    {
        CRasterDC dc(plain);
        DrawRun(dc, [] {});
    }
    EXPECT_EQ(FirstDifference(image.Snapshot(), plain), "") << "the image";
    EXPECT_EQ(FirstDifference(ScreenImage(view), plain), "") << "the window";
}

// The scale of the screen (QT_SCALE_FACTOR), which the dialog gives its image.
double ScreenScale() {
    return QGuiApplication::primaryScreen()->devicePixelRatio();
}

struct SteppingRow {
    const char* name;
    std::function<void(CDC& dc, int step)> draw;
};

void PrintTo(const SteppingRow& row, std::ostream* os) {
    *os << row.name;
}

const SteppingRow kSteppingRows[] = {
    {"a square stepping right and down",
     [](CDC& dc, int step) { dc.Rectangle(CRect(20 + step, 20 + step, 50 + step, 50 + step)); }},
    {"a square stepping left and up",
     [](CDC& dc, int step) { dc.Rectangle(CRect(40 - step, 40 - step, 70 - step, 70 - step)); }},
    {"an ellipse growing",
     [](CDC& dc, int step) { dc.Ellipse(CRect(20, 20, 41 + 3 * step, 31 + 5 * step)); }},
    {"an ellipse shrinking",
     [](CDC& dc, int step) { dc.Ellipse(CRect(20, 20, 81 - 3 * step, 71 - 5 * step)); }},
    {"a line turning about its start",
     [](CDC& dc, int step) {
         dc.MoveTo(10, 10);
         dc.LineTo(100 - 7 * step, 20 + 7 * step);
     }},
};

class ClientImageAtScale : public testing::TestWithParam<SteppingRow> {};

// After each change, shown a changed part at a time, the window shows the whole image as a paint
// of all of it would: the client-area pixels that a change repaints hold all of the image's
// pixels that it changed, also at the right and bottom edges where, at a scale of 1.25 or 1.5, a
// pixel of the client area holds parts of two or three of the image's. Each figure steps a pixel
// at a time, erased before it is drawn at the next step, so that those edges fall on every
// fraction of a client-area pixel.
TEST_P(ClientImageAtScale, AfterEachChangeTheWindowShowsTheWholeImage) {
    const SteppingRow& row = GetParam();
    constexpr int kSteps = 8;
    const double scale = ScreenScale();
    CClientImage image(120, 88, kErasePenColor, CClientImage::kQuietTime, scale);
    // In the corner of a window twice its size, so that the grab holds all of it (see
    // ScreenImage).
    QWidget window;
    window.resize(2 * image.Width(), 2 * image.Height());
    CClientView view(image, &window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(view.devicePixelRatioF(), scale);
    ASSERT_TRUE(WaitUntilShown(image));
    const QRect viewPixels(QPoint(0, 0), image.Snapshot().size());
    CPen pen(PS_SOLID, 2, kDrawingPenColor);
    CPen erase(PS_SOLID, 2, kErasePenColor);
    const std::unique_ptr<CRasterDC> surface = image.OpenSurface();
    for (int step = 0; step <= kSteps; ++step) {
        if (step > 0) {
            surface->SelectObject(&erase);
            row.draw(*surface, step - 1);
        }
        surface->SelectObject(&pen);
        row.draw(*surface, step);
        ASSERT_TRUE(WaitUntilShown(image)) << "step " << step;
        EXPECT_EQ(FirstDifference(ScreenImage(view).copy(viewPixels), image.Snapshot()), "")
            << "the window at scale " << scale << " after step " << step;
    }
    surface->SelectObject(nullptr);
}

INSTANTIATE_TEST_SUITE_P(, ClientImageAtScale, testing::ValuesIn(kSteppingRows), RowNamed());

TEST(ClientImageTest, DestroyedWithAShowPending) {
    {
        CClientImage image(16, 16, kErasePenColor);
        image.Clear(RGB(1, 1, 1));
        EXPECT_TRUE(image.IsShowPending());
    }
    // The queued request went with the image.
    QCoreApplication::processEvents();
}

}  // namespace
