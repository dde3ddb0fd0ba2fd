// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

#include <optional>

#include "forms/window_fit.hpp"

namespace forms {

// What an X window manager tells the windows it manages, in the root's and the window's
// properties, and what the X server itself tells of the screen's monitors, read in the toolkit's
// logical pixels (the server and the properties count device pixels, which a scale such as
// GDK_SCALE=2 divides). Where the display is not X11 (Wayland), nobody tells any of it: the
// compositor places every window itself and tells no client of the frame it draws.

// The part of a screen that a window may take.
struct WorkArea {
    GdkRectangle area;
    GdkRectangle monitor;  // the whole monitor that it lies on, as it is now
    bool managed;          // an X window manager runs, which frames windows
};

// The work area of the monitor at a point of the screen (the nearest monitor where none holds
// it): the window manager's work area on the current desktop (_NET_WORKAREA: the screen less its
// panels and docks) within that monitor where a window manager sets one, otherwise the monitor's
// own work area. On X11 the monitors are the server's as they are now (RandR 1.5), virtual ones
// included: the toolkit learns of a monitor set by `xrandr --setmonitor` only at the next change
// of the outputs, so its own list may be out of date.
WorkArea workAreaAt(GdkDisplay* display, int x, int y);

// The work area of the monitor that a window is to stand on: on X11 the one at the place it asks
// for (workAreaAt); elsewhere the one the compositor shows it on, or before it shows the one at
// that place, where nothing tells how far panels reach: the monitor's own work area.
WorkArea workAreaFor(GtkWidget* window, int x, int y);

// Whether a window can ask to stand at a place of the screen: on X11 it can; a Wayland
// compositor places every window itself and is asked nothing.
bool windowsPlaceThemselves(GdkDisplay* display);

// The frame that the window manager has put around the window, as it announces it
// (_NET_FRAME_EXTENTS); nothing while it has not, or when the window is not realized.
std::optional<FrameExtents> announcedFrame(GtkWidget* window);

// The frame around the client area where nobody announces one (Wayland), once the window is
// realized: the title bar that the toolkit draws itself where the compositor draws none; nothing
// where the compositor draws the frame, or before the toolkit has decided who draws it.
std::optional<FrameExtents> toolkitsOwnFrame(GtkWidget* window);

// Until the window manager has framed a window, a frame such as common window managers draw at
// a scale of the desktop over 96 dpi: a title bar in the desktop's font and thin borders.
FrameExtents estimatedFrame(double desktopScale);

// Whether the window manager's announcements of the frame reach the window as this property.
bool isFrameAnnouncement(GdkAtom property);

// The least and the largest size that a window asks the window manager to keep it within
// (WM_NORMAL_HINTS, which the toolkit sets from the window's size requests: one size only for a
// window that is not resizable); nothing where the window asks for neither, is not realized, or
// the display is not X11.
struct SizeLimits {
    int leastWidth;
    int leastHeight;
    int largestWidth;
    int largestHeight;
};
std::optional<SizeLimits> askedSizeLimits(GtkWidget* window);

}  // namespace forms
