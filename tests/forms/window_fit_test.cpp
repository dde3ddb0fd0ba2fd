// SPDX-License-Identifier: GPL-3.0-or-later
// Where a form's window goes on a screen and at what scale; needs no display.
#include <gtest/gtest.h>

#include "forms/window_fit.hpp"

namespace {

using forms::FrameExtents;
using forms::WindowFit;

// The design is the client area at scale 1, without the window manager's frame. The cases write
// out whole framed sizes: under kOpenbox96 the window takes 979 + 1 + 1 = 981 by 570 + 20 + 1 =
// 591 pixels.
constexpr int kDesignWidth = 979;
constexpr int kDesignHeight = 570;
// The place the form asks for. A case expects it unchanged while the framed window fits there, and
// otherwise a place moved only as far as the area requires.
constexpr int kLeft = 150;
constexpr int kTop = 143;
constexpr FrameExtents kNoFrame{};
constexpr FrameExtents kOpenbox96{1, 1, 20, 1};   // openbox's own theme at 96 dpi
constexpr FrameExtents kOpenbox144{1, 1, 26, 1};  // and at 144 dpi

// The smaller of the two ratios limits the scale. For 1366x768 with kOpenbox144, the height leaves
// 768 - 27 = 741, so the scale is 741 / 570 = 1.3. The client is then 1272.7, rounded to 1273
// wide, and 1275 with its frame, which puts the left edge at 1366 - 1275 = 91.
TEST(WindowFit, LargestScaleUpToTheResolutionsAtWhichTheFramedWindowFitsAndItsPlace) {
    const struct {
        const char* condition;
        // The area need not start at 0,0: behind a panel or on a second monitor, its origin counts
        // in the expected place.
        GdkRectangle area;
        FrameExtents frame;
        double wanted;
        WindowFit fit;
    } cases[] = {
        {"the test screen at 144 dpi", {0, 0, 2560, 1440}, kNoFrame, 1.5, {1.5, kLeft, kTop}},
        {"1920x1200 at 96 dpi under openbox",
         {0, 0, 1920, 1200},
         kOpenbox96,
         1.0,
         {1.0, kLeft, kTop}},
        {"exactly as large as the frame at 150,143",
         {0, 0, kLeft + 981, kTop + 591},
         kOpenbox96,
         1.0,
         {1.0, kLeft, kTop}},
        {"1024x600 at 96 dpi under openbox: fits, moved up and left",
         {0, 0, 1024, 600},
         kOpenbox96,
         1.0,
         {1.0, 1024 - 981, 600 - 591}},
        {"1366x768 at 120 dpi without a window manager: fits, moved up and left",
         {0, 0, 1366, 768},
         kNoFrame,
         1.25,
         {1.25, 1366 - 1224, 768 - 713}},
        {"1366x768 at 144 dpi under openbox: as high as the screen",
         {0, 0, 1366, 768},
         kOpenbox144,
         1.5,
         {741.0 / 570, 1366 - 1275, 0}},
        {"1920x1080 at 192 dpi under openbox: as high as the screen",
         {0, 0, 1920, 1080},
         kOpenbox96,
         2.0,
         {1059.0 / 570, 1920 - 1821, 0}},
        {"a screen turned upright: as wide as the screen",
         {0, 0, 800, 1280},
         kNoFrame,
         1.0,
         {800.0 / 979, 0, kTop}},
        {"a panel at the top", {0, 30, 1366, 738}, kNoFrame, 1.25, {1.25, 142, 30 + 738 - 713}},
        {"a panel on the left, wider than 150: moved right onto the area",
         {200, 0, 1720, 1080},
         kNoFrame,
         1.0,
         {1.0, 200, kTop}},
        {"a second monitor to the right", {1920, 0, 1280, 1024}, kNoFrame, 1.0, {1.0, 1920, kTop}},
        // Just as high fits, and makes the client a fraction wider than just as wide does, which
        // rounds to the same whole pixels.
        {"as high is larger than as wide", {0, 0, 515, 300}, kNoFrame, 1.0, {300.0 / 570, 0, 0}},
        {"too small to read at any scale that fits: half the design",
         {0, 0, 320, 240},
         kNoFrame,
         1.0,
         {0.5, 0, 0}},
        {"never above the resolution's own", {0, 0, 320, 240}, kNoFrame, 0.4, {0.4, 0, 240 - 228}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        const WindowFit fit =
            forms::fitWindow(c.area, c.frame, kDesignWidth, kDesignHeight, c.wanted, kLeft, kTop);
        // Compared exactly, without a tolerance, which is why the table writes limited scales as
        // quotients such as 1059.0 / 570 and not as rounded decimals.
        EXPECT_EQ(fit.scale, c.fit.scale);
        EXPECT_EQ(fit.left, c.fit.left);
        EXPECT_EQ(fit.top, c.fit.top);
    }
}

}  // namespace
