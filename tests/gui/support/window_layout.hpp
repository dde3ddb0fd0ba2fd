// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace guitest {

// Where a window stands and how large it is: its client area's size and its frame's outer corner
// on the screen, in the toolkit's logical pixels.
struct WindowLayout {
    int width;
    int height;
    int left;
    int top;

    bool operator==(const WindowLayout&) const = default;
};

// For a test's message: "WIDTHxHEIGHT at X,Y".
std::string describe(const WindowLayout& layout);

// A layout as the tests' tables write it, expected of the window under a condition:
// "WIDTHxHEIGHT+X+Y"; without "WIDTHxHEIGHT" the window keeps its designed size, without "+X+Y"
// its designed place; "designed" is both. Nothing where it is written otherwise.
std::optional<WindowLayout> layoutNamed(const std::string& written);

// The frame a window manager puts around a window, in pixels on each side.
struct Frame {
    int left;
    int right;
    int top;
    int bottom;

    bool operator==(const Frame&) const = default;
};

// For a test's message: "LEFT,RIGHT,TOP,BOTTOM", as the tables write it.
std::string describe(const Frame& frame);

// A frame as the tables write it, "LEFT,RIGHT,TOP,BOTTOM" ("0,0,0,0" without a window manager);
// nothing where it is written otherwise.
std::optional<Frame> frameNamed(const std::string& written);

}  // namespace guitest
