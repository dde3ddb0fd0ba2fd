// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gdk/gdk.h>

#include <cstdint>

namespace guitest {

// The contrast ratio of two colours 0xRRGGBB as WCAG 2 defines it, from 1 (the same) to 21
// (black and white): (L1 + 0.05) / (L2 + 0.05) of their relative luminances, lighter first.
double contrastRatio(std::uint32_t first, std::uint32_t second);

struct TextContrast {
    std::uint32_t text;
    std::uint32_t background;
    double ratio;
};

// The contrast of a text as drawn in an area of a screenshot (an RGB pixbuf). Text covers the
// lesser part of the area around it, so the background is the colour most of its pixels have;
// the text's colour is that of the pixel that stands out most from it. Smoothed glyph edges only
// lie between the two, so this never makes a text look more readable than it is drawn.
TextContrast measureTextContrast(GdkPixbuf* screenshot, const GdkRectangle& area);

// How far one drawing stands out from another of the same size, such as a checked check box's
// indicator from an unchecked one: the highest contrast ratio between the pixels at one place of
// the two areas. 1 when they are drawn alike, or when their sizes differ.
double differenceContrast(GdkPixbuf* first, const GdkRectangle& firstArea, GdkPixbuf* second,
                          const GdkRectangle& secondArea);

}  // namespace guitest
