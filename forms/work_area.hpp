// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

namespace forms {

// The part of a screen that a window may take.
struct WorkArea {
    GdkRectangle area;
    bool managed;  // a window manager runs, which frames windows
};

// The work area of the monitor at a point of the screen: the window manager's work area
// (_NET_WORKAREA: the screen less its panels and docks) within that monitor where a window
// manager sets one, otherwise the whole monitor.
WorkArea workAreaAt(GdkScreen* screen, int x, int y);

}  // namespace forms
