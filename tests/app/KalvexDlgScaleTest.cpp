#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

#include "ClientImage.h"
#include "LabDialog.h"
#include "Laboratory.h"
#include "Resource.h"

namespace {

// The screen's scale of this test program (QT_SCALE_FACTOR): 1.5 or 2.
double ScreenScale() {
    const char* factor = std::getenv("QT_SCALE_FACTOR");
    return factor != nullptr ? std::atof(factor) : 1.0;
}

int Device(int value) {
    return static_cast<int>(std::lround(value * ScreenScale()));
}

// A straight scan of the picture: rows (`alongRows`) from `first` to `last`, every `step`th,
// each from `from` to `to`; or columns likewise. A line whose pixel `skipAt` has the pen's
// colour is passed over (a row along a tick of the ruler); -1 for none.
struct Scan {
    const char* name;
    bool alongRows;
    int first;
    int last;
    int step;
    int from;
    int to;
    int skipAt = -1;
};

bool IsPen(const QImage& image, const Scan& scan, int line, int i) {
    return (scan.alongRows ? image.pixel(i, line) : image.pixel(line, i)) == Rgb(kDrawingPenColor);
}

// How many runs of the drawing pen's colour of each length the scan crosses.
std::map<int, int> RunLengths(const QImage& image, const Scan& scan) {
    std::map<int, int> lengths;
    for (int line = scan.first; line <= scan.last; line += scan.step) {
        if (scan.skipAt >= 0 && IsPen(image, scan, line, scan.skipAt)) {
            continue;
        }
        int run = 0;
        for (int i = scan.from; i <= scan.to + 1; ++i) {
            if (i <= scan.to && IsPen(image, scan, line, i)) {
                ++run;
            } else if (run > 0) {
                ++lengths[run];
                run = 0;
            }
        }
    }
    return lengths;
}

class KalvexDlgScale : public CLabDialogFixture {};

// At a fractional scale the picture is drawn at the screen's resolution, not as an image
// stretched: every line of the 2-pixel pen is as wide as the next (3 pixels at 1.5), lines and
// figures alike, across and along.
TEST_F(KalvexDlgScale, ThePictureIsDrawnAtTheScreensResolutionWithEvenLines) {
    m_dialog.Click(IDC_CARGO60);
    const QImage image = m_dialog.GetClientImage()->Snapshot();
    ASSERT_EQ(image.size(), QSize(Device(kClientWidth), Device(kClientHeight)));
    CPoint top;
    CPoint bottom;
    CRect marker;
    CRect cargo;  // the 60 g weight's rounded rectangle
    {
        const CDeviceRead read;
        top = g_device.GetScale().GetTop();
        bottom = g_device.GetScale().GetBottom();
        marker = g_device.GetScale().GetMarker();
        const CCargo& weight = g_device.GetCargo()[4];
        const CPoint centre = weight.GetPos();
        cargo = CRect(centre.x - weight.GetWidth() / 2, centre.y - weight.GetHeight() / 2,
                      centre.x + weight.GetWidth() / 2, centre.y + weight.GetHeight() / 2);
    }
    const int ruler = Device(bottom.x);
    const int middleX = Device((marker.left + marker.right) / 2);
    const int middleY = Device((marker.top + marker.bottom) / 2);
    const Scan scans[] = {
        {"across the ruler, below the marker, between its ticks", true, Device(marker.bottom) + 4,
         Device(bottom.y - 10), 1, ruler - 6, ruler + 6, ruler - 6},
        {"down the ticks, left of the ruler, above its arrow", false, ruler - 6, ruler - 6, 1,
         Device(top.y) - 2 * Device(kPenWidth), Device(bottom.y - 10)},
        {"across the marker's left side (a rectangle)", true, middleY, middleY, 1,
         Device(marker.left) - 6, middleX},
        {"down the marker's top and bottom", false, middleX, middleX, 1, Device(marker.top) - 6,
         Device(marker.bottom) + 6},
        {"down the cargo's bottom edge (a rounded rectangle)", false,
         Device(cargo.left + cargo.Width() / 4), Device(cargo.right - cargo.Width() / 4), 1,
         Device(cargo.bottom - 3), Device(cargo.bottom + 3)},
        // Above the middle, where the height marker's line at h = 0 runs through the weight.
        {"across the cargo's right side, between its top corner and its middle", true,
         Device(cargo.top + 2), Device(cargo.top + 2), 1, Device(cargo.right) - 6,
         Device(cargo.right) + 6},
    };
    for (const Scan& scan : scans) {
        const std::map<int, int> lengths = RunLengths(image, scan);
        EXPECT_FALSE(lengths.empty()) << scan.name << ": no line crossed";
        for (const auto& [length, count] : lengths) {
            EXPECT_EQ(length, Device(kPenWidth))
                << scan.name << ": " << count << " lines of " << length << " pixels";
        }
    }
}

}  // namespace
