#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <atomic>
#include <chrono>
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

// Each snapshot shows the image between two whole calls: either just cleared (one colour all
// over), or just outlined by a rectangle (one colour on all four sides, white inside).
TEST(ClientImageTest, SnapshotsNeverCatchACallHalfDone) {
    constexpr int kWidth = 64;
    constexpr int kHeight = 48;
    CClientImage image(kWidth, kHeight, kErasePenColor);
    std::atomic<bool> done{false};
    std::thread worker([&] {
        const std::unique_ptr<CRasterDC> surface = image.OpenSurface();
        CPen pens[2] = {{PS_SOLID, 2, RGB(0, 160, 0)}, {PS_SOLID, 2, RGB(160, 160, 0)}};
        for (int i = 0; i < 3000; ++i) {
            image.Clear(i % 2 == 0 ? RGB(200, 0, 0) : RGB(0, 0, 200));
            surface->SelectObject(&pens[i % 2]);
            surface->Rectangle(CRect(0, 0, kWidth, kHeight));
        }
        surface->SelectObject(nullptr);
        done = true;
    });
    int snapshots = 0;
    while (!done) {
        const QImage shot = image.Snapshot();
        ++snapshots;
        if (shot.pixel(kWidth / 2, kHeight / 2) != kWhite) {
            ASSERT_TRUE(AllPixelsAre(shot, shot.pixel(0, 0))) << "snapshot " << snapshots;
            continue;
        }
        const QRgb side = shot.pixel(kWidth / 2, 0);
        ASSERT_EQ(shot.pixel(kWidth / 2, kHeight - 1), side) << "snapshot " << snapshots;
        ASSERT_EQ(shot.pixel(0, kHeight / 2), side) << "snapshot " << snapshots;
        ASSERT_EQ(shot.pixel(kWidth - 1, kHeight / 2), side) << "snapshot " << snapshots;
        ASSERT_EQ(shot.pixel(kWidth / 2, 1), kWhite) << "snapshot " << snapshots;
    }
    worker.join();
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
