#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "ClientImage.h"

namespace {

using namespace std::chrono_literals;

constexpr int kWaitMs = 5000;
constexpr QRgb kWhite = qRgb(255, 255, 255);

// A view as the dialog has one: it paints the shown frame and counts its paints.
class CountingView : public QWidget {
public:
    explicit CountingView(const CClientImage& image) : m_image(image) {
        resize(image.Width(), image.Height());
    }
    int Paints() const { return m_nPaints; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        m_image.PaintTo(painter);
        ++m_nPaints;
    }

private:
    const CClientImage& m_image;
    int m_nPaints = 0;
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
