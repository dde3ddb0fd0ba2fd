// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/gui/support/contrast.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "tests/gui/support/x_properties.hpp"

namespace guitest {
namespace {

// Turns an sRGB channel from 0 to 255 into linear light from 0 to 1. Dark values use the straight
// segment: 10 / 255 = 0.039 gives about 0.003.
double linear(std::uint32_t channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white 1.
double luminance(std::uint32_t rgb) {
    return 0.2126 * linear((rgb >> 16U) & 0xffU) + 0.7152 * linear((rgb >> 8U) & 0xffU) +
           0.0722 * linear(rgb & 0xffU);
}

}  // namespace

double contrastRatio(std::uint32_t first, std::uint32_t second) {
    const double a = luminance(first);
    const double b = luminance(second);
    // Taking max and min makes the argument order irrelevant. White on black gives 1.05 / 0.05 =
    // 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TextContrast measureTextContrast(GdkPixbuf* screenshot, const GdkRectangle& area) {
    std::map<std::uint32_t, int> counts;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x) {
            ++counts[rgbAt(screenshot, x, y)];
        }
    }
    TextContrast measured{0, 0, 1.0};
    // An area without width or height has no pixels, and max_element would return end().
    if (counts.empty()) {
        return measured;
    }
    // The map is sorted by colour, so on a tie the lowest colour value wins.
    measured.background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    // If the area has a single colour, no ratio exceeds 1 and text and background stay equal.
    measured.text = measured.background;
    for (const auto& [colour, count] : counts) {
        const double ratio = contrastRatio(colour, measured.background);
        if (ratio > measured.ratio) {
            measured = TextContrast{colour, measured.background, ratio};
        }
    }
    return measured;
}

double differenceContrast(GdkPixbuf* first, const GdkRectangle& firstArea, GdkPixbuf* second,
                          const GdkRectangle& secondArea) {
    if (firstArea.width != secondArea.width || firstArea.height != secondArea.height) {
        return 1.0;
    }
    double highest = 1.0;
    for (int y = 0; y < firstArea.height; ++y) {
        for (int x = 0; x < firstArea.width; ++x) {
            // Offsets count from each area's own corner, so the two areas may lie at different
            // places.
            highest =
                std::max(highest, contrastRatio(rgbAt(first, firstArea.x + x, firstArea.y + y),
                                                rgbAt(second, secondArea.x + x, secondArea.y + y)));
        }
    }
    return highest;
}

}  // namespace guitest
