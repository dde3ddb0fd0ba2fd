// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

#include <optional>

namespace forms {

// The frame a window manager puts around a window, in pixels on each side.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// The frame that the window manager has put around the window, as it announces it
// (_NET_FRAME_EXTENTS); nothing while it has not, or when the window is not realized.
std::optional<FrameExtents> announcedFrame(GtkWidget* window);

// Until the window manager has framed a window, a frame such as common window managers draw at
// the desktop's resolution over 96 dpi: a title bar in the desktop's font and thin borders.
FrameExtents estimatedFrame(double resolutionScale);

}  // namespace forms
