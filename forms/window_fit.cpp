// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/window_fit.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace forms {
namespace {

// Below this the texts would be too small to read: better a window that runs off the screen.
constexpr double kLeastScale = 0.5;

// The place along one axis: where it stands, unless it runs past the area's end or begins before
// the area.
int placeWithin(int at, int length, int areaStart, int areaLength) {
    return std::max(std::min(at, areaStart + areaLength - length), areaStart);
}

}  // namespace

int scaledPixels(int designPixels, double scale) {
    return static_cast<int>(std::lround(designPixels * scale));
}

WindowFit fitWindow(const GdkRectangle& area, const FrameExtents& frame, int designWidth,
                    int designHeight, double wanted, int left, int top) {
    const int roomWidth = area.width - frame.left - frame.right;
    const int roomHeight = area.height - frame.top - frame.bottom;
    const auto fits = [&](double scale) {
        return scaledPixels(designWidth, scale) <= roomWidth &&
               scaledPixels(designHeight, scale) <= roomHeight;
    };
    // The largest scale that fits is the wanted one or one at which the client is exactly as wide
    // or exactly as high as the room: design * (room / design) rounds to room.
    double scale = std::min(wanted, kLeastScale);
    for (const double candidate : {wanted, static_cast<double>(roomWidth) / designWidth,
                                   static_cast<double>(roomHeight) / designHeight}) {
        if (candidate <= wanted && candidate > scale && fits(candidate)) {
            scale = candidate;
        }
    }
    const int width = scaledPixels(designWidth, scale) + frame.left + frame.right;
    const int height = scaledPixels(designHeight, scale) + frame.top + frame.bottom;
    return {scale, placeWithin(left, width, area.x, area.width),
            placeWithin(top, height, area.y, area.height)};
}

}  // namespace forms
