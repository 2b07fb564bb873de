// The icon's drawing (app/desktop/kalvex.svg, in the resources) draws the picture of the
// resource's 32 x 32 image: rendered at 32 pixels, it covers the same pixels and gives them nearly
// the same colours.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>

#include "IconImage.h"
#include "KalvexResources.h"
#include "Resource.h"

namespace {

constexpr int kSize = 32;  // pixels

int ColourDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

TEST(ScalableIcon, DrawsThePictureOfTheResourceIcon) {
    const IconResource* icon = FindIcon(KalvexResources(), IDR_MAINFRAME);
    ASSERT_NE(icon, nullptr);
    const QImage svg =
        IconImage::Render(icon->scalable, kSize).convertToFormat(QImage::Format_ARGB32);
    const QImage pixels =
        IconImage::FromResource(*icon).large.convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(svg.isNull()) << "the icon's drawing is no SVG document";
    ASSERT_EQ(QSize(kSize, kSize), pixels.size());
    int covered = 0;   // opaque in the resource's icon
    int agreeing = 0;  // opaque in both, or transparent in both
    int alike = 0;     // opaque in both, in nearly the same colour
    int bothOpaque = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const bool opaque = qAlpha(pixels.pixel(x, y)) > 127;
            const bool drawn = qAlpha(svg.pixel(x, y)) > 127;
            covered += opaque ? 1 : 0;
            agreeing += opaque == drawn ? 1 : 0;
            if (opaque && drawn) {
                ++bothOpaque;
                alike += ColourDistance(pixels.pixel(x, y), svg.pixel(x, y)) <= 64 ? 1 : 0;
            }
        }
    }
    ASSERT_GT(covered, 200) << "the resource's icon covers its pixels";
    EXPECT_GE(agreeing, kSize * kSize * 92 / 100)
        << agreeing << " of " << kSize * kSize << " pixels alike in coverage";
    EXPECT_GE(alike, bothOpaque * 75 / 100) << alike << " of " << bothOpaque << " in colour";
}

}  // namespace
