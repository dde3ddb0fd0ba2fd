// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/gui/support/window_layout.hpp"

namespace guitest {

// What the X server holds for a realized window, read back as the window manager reads it.

// A property of 32-bit items, e.g. _MOTIF_WM_HINTS; empty when unset.
std::vector<long> longsProperty(GtkWidget* window, const char* name);

// The same of the root window, as a window manager sets them: _NET_WORKAREA and the like.
std::vector<long> rootLongsProperty(const char* name);

// A property of unsigned 32-bit numbers (CARDINAL), e.g. the icons of _NET_WM_ICON.
std::vector<unsigned long> cardinalsProperty(GtkWidget* window, const char* name);

// The names of the atoms in an atom-list property such as _NET_WM_STATE.
std::vector<std::string> atomsProperty(GtkWidget* window, const char* name);

// Whether a window manager runs on the display: it announces itself on the root window
// (_NET_SUPPORTING_WM_CHECK), as EWMH ones do.
bool windowManagerRuns();

// The frame around the window: the one the window manager announces (_NET_FRAME_EXTENTS), none
// where no window manager runs; nothing while the window manager has not announced it.
std::optional<Frame> frameAround(GtkWidget* window);

struct SizeHints {
    int minWidth, minHeight, maxWidth, maxHeight;
    bool hasMin, hasMax;
};
SizeHints normalHints(GtkWidget* window);

// The colour on the screen at a point of the window, 0xRRGGBB.
std::uint32_t pixelAt(GtkWidget* window, int x, int y);

// The colour at a point of an RGB(A) pixbuf, 0xRRGGBB.
std::uint32_t rgbAt(GdkPixbuf* pixbuf, int x, int y);

// A widget's place on the screen.
GdkRectangle screenFrame(GtkWidget* widget);

}  // namespace guitest
