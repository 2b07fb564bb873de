// Frames on the window's raster surfaces as the worker draws them for a whole run: after the
// first frame nothing is allocated any more, and a frame drawn after a fall of hours still
// rasterises, with the thread running off the bottom of the window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <climits>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>

#include "AllocationCounter.h"
#include "ClientImage.h"
#include "Device.h"
#include "RasterDC.h"
#include "RowName.h"

namespace {

constexpr CRect kClient(0, 0, 882, 640);
constexpr QRgb kBackground = 0xFFEBEBEBu;

// The apparatus of a run with all five cargo weights, and the worker's frame without its wait.
class WorkerFrames {
public:
    WorkerFrames() {
        m_device.Layout(kClient);
        for (int i = 0; i < CDevice::kCargoCount; ++i) {
            m_device.GetCargo()[i].Select(true);
        }
        m_device.SumMass();
    }

    void Frame(CDC* dc) {
        Draw(dc);
        Erase(dc);
        m_device.Step(10);
    }
    void Draw(CDC* dc) {
        dc->SelectObject(&m_drawingPen);
        m_device.Draw(dc);
    }
    void Erase(CDC* dc) {
        dc->SelectObject(&m_erasePen);
        m_device.Draw(dc);
    }

    CDevice& Device() { return m_device; }

private:
    CDevice m_device;
    CPen m_drawingPen{PS_SOLID, kPenWidth, kDrawingPenColor};
    CPen m_erasePen{PS_SOLID, kPenWidth, kErasePenColor};
};

QImage Background() {
    QImage image(kClient.Width(), kClient.Height(), QImage::Format_RGB32);
    image.fill(kBackground);
    return image;
}

struct SurfaceRow {
    const char* name;
    std::function<void(const std::function<void(CDC*)>&)> onSurface;
};

void PrintTo(const SurfaceRow& row, std::ostream* os) {
    *os << row.name;
}

const SurfaceRow kSurfaceRows[] = {
    {"raster surface on an image",
     [](const std::function<void(CDC*)>& draw) {
         QImage image = Background();
         CRasterDC dc(image);
         draw(&dc);
     }},
    // No event loop runs here, so the one request to show the image stays queued and the
    // frames measure the drawing and its guard alone.
    {"surface on the window's client image",
     [](const std::function<void(CDC*)>& draw) {
         CClientImage image(kClient.Width(), kClient.Height(), kErasePenColor);
         const std::unique_ptr<CRasterDC> dc = image.OpenSurface();
         draw(dc.get());
     }},
};

class WindowFramesOnSurface : public testing::TestWithParam<SurfaceRow> {};

TEST_P(WindowFramesOnSurface, AllocateNothingOnceTheFirstIsDrawn) {
    const SurfaceRow& row = GetParam();
    SCOPED_TRACE(row.name);
    WorkerFrames frames;
    std::size_t allocations = 0;
    row.onSurface([&](CDC* dc) {
        frames.Frame(dc);
        const std::size_t before = AllocationCount();
        for (int i = 0; i < 100; ++i) {
            frames.Frame(dc);
        }
        allocations = AllocationCount() - before;
    });
    EXPECT_EQ(allocations, 0u) << "in 100 frames after the first";
}

INSTANTIATE_TEST_SUITE_P(, WindowFramesOnSurface, testing::ValuesIn(kSurfaceRows), RowNamed());

// The first pixel at which the two images differ, for a failure message; empty if none.
std::string FirstDifference(const QImage& own, const QImage& qt) {
    if (own == qt) {
        return {};
    }
    for (int y = 0; y < own.height(); ++y) {
        for (int x = 0; x < own.width(); ++x) {
            if (own.pixel(x, y) != qt.pixel(x, y)) {
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    }
    return "the sizes";
}

// A device scale of the screens and a pulley step.
using ScaleAndStep = std::tuple<double, int>;

class WindowFramesAtScale : public testing::TestWithParam<ScaleAndStep> {};

// Every frame of a fall on either pulley step, drawn and erased, on the surface's own pixels and
// on Qt's painting of the same calls, at the device scales of the screens: the same pixels.
TEST_P(WindowFramesAtScale, AreTheFramesThatQtPaints) {
    const double scale = std::get<0>(GetParam());
    const int pulley = std::get<1>(GetParam());
    QFont font;
    font.setPointSizeF(font.pointSizeF() * scale);
    QImage own(CRasterDC::ToDevice(kClient.Width(), scale),
               CRasterDC::ToDevice(kClient.Height(), scale), QImage::Format_RGB32);
    own.fill(kBackground);
    QImage qt = own;
    const auto surface = [&](QImage& image, CRasterDC::Rendering rendering) {
        auto dc = std::make_unique<CRasterDC>(reinterpret_cast<std::uint32_t*>(image.bits()),
                                              image.width(), image.height(), image.width(), font,
                                              nullptr, CRasterDC::Shared{}, scale);
        dc->SetRendering(rendering);
        return dc;
    };
    const auto ownDc = surface(own, CRasterDC::Rendering::Own);
    const auto qtDc = surface(qt, CRasterDC::Rendering::Qt);
    WorkerFrames frames;
    frames.Device().SetPulley(pulley);
    int frame = 0;
    for (; frames.Device().GetStack().y < kClient.bottom + 40; ++frame) {
        frames.Draw(ownDc.get());
        frames.Draw(qtDc.get());
        ASSERT_EQ(FirstDifference(own, qt), "") << "frame " << frame << " drawn";
        frames.Erase(ownDc.get());
        frames.Erase(qtDc.get());
        ASSERT_EQ(FirstDifference(own, qt), "") << "frame " << frame << " erased";
        frames.Device().Step(10);
    }
    EXPECT_GT(frame, 100) << "frames of the fall";
}

INSTANTIATE_TEST_SUITE_P(, WindowFramesAtScale,
                         testing::Combine(testing::Values(1.0, 1.25, 1.5, 2.0),
                                          testing::ValuesIn(CDevice::kPulleySteps)),
                         [](const testing::TestParamInfo<ScaleAndStep>& info) {
                             return RowTestName(
                                 "scale " + testing::PrintToString(std::get<0>(info.param)) +
                                 ", pulley step " + std::to_string(std::get<1>(info.param)));
                         });

TEST(WindowFrames, ThreadRunsOffTheBottomAfterAFallOfHours) {
    WorkerFrames frames;
    CDevice& device = frames.Device();
    device.SetPulley(2);
    for (int step = 0; step < 1'000'000; ++step) {
        device.Step(10);
    }
    ASSERT_EQ(device.GetThreadEnd().y, INT_MAX);
    const int threadX = device.GetThreadEnd().x;
    const int bottom = kClient.Height() - 1;

    QImage image = Background();
    CRasterDC dc(image);
    frames.Draw(&dc);
    EXPECT_EQ(image.pixel(threadX, bottom), qRgb(100, 30, 230)) << "thread at the bottom row";
    for (int y = bottom - 40; y <= bottom; ++y) {
        for (int x = threadX - 30; x <= threadX + 30; ++x) {
            ASSERT_NE(image.pixel(x, y), qRgb(255, 255, 255))
                << "a cargo weight's inside at (" << x << ", " << y << ")";
        }
    }
    frames.Erase(&dc);
    EXPECT_EQ(image.pixel(threadX, bottom), kBackground) << "thread erased at the bottom row";
}

}  // namespace
