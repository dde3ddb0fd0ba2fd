// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gdk/gdk.h>

namespace forms {

// The arithmetic of fitting a form's window to its screen (screen_fit.hpp), which needs no
// display and is tested without one. Pixels are the toolkit's logical pixels throughout.

// The frame a window manager puts around a window, in pixels on each side.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// A design size in pixels at a scale, rounded to a whole pixel.
int scaledPixels(int designPixels, double scale);

// The scale a form is laid out at and the place of its frame's outer corner on the screen.
struct WindowFit {
    double scale;
    int left;
    int top;
};

// Fits a window whose client area is designWidth x designHeight at scale 1 into an area of the
// screen. The scale is `wanted` (the desktop's resolution over the design's) or, where the window
// in its frame would not fit at that scale, the largest at which it fits (the client's size
// rounded to whole pixels), but not below half the design. The window stays where its frame's
// corner stands (left, top) if it fits there; otherwise it moves up and left only as far as
// needed, and right and down only where it would begin before the area.
WindowFit fitWindow(const GdkRectangle& area, const FrameExtents& frame, int designWidth,
                    int designHeight, double wanted, int left, int top);

}  // namespace forms
