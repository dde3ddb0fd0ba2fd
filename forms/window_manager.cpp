// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/window_manager.hpp"

#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>
#include <gdk/gdkx.h>

#include <climits>
#include <cstddef>
#include <vector>

namespace forms {
namespace {

// The 32-bit items of a property of an X window; empty when it is not set or of another type.
std::vector<long> longsProperty(GdkWindow* window, const char* name, const char* type) {
    GdkAtom typeFound = GDK_NONE;
    gint format = 0;
    gint bytes = 0;
    guchar* data = nullptr;
    std::vector<long> items;
    // A few desktops' work areas at most: 4 numbers each.
    constexpr gulong kLongestInBytes = 4096;
    if (gdk_property_get(window, gdk_atom_intern_static_string(name),
                         gdk_atom_intern_static_string(type), 0, kLongestInBytes, FALSE, &typeFound,
                         &format, &bytes, &data) != FALSE &&
        data != nullptr) {
        if (format == 32) {
            // GDK hands 32-bit items over as longs, as Xlib does.
            const auto* longs = reinterpret_cast<const long*>(data);
            items.assign(longs, longs + static_cast<std::size_t>(bytes) / sizeof(long));
        }
        g_free(data);
    }
    return items;
}

std::vector<long> cardinalProperty(GdkWindow* window, const char* name) {
    return longsProperty(window, name, "CARDINAL");
}

// Device pixels to logical ones.
int logical(long devicePixels, int scaleFactor) {
    return static_cast<int>(devicePixels / scaleFactor);
}

// How far a point lies outside a rectangle, squared; 0 within it.
long distanceSquared(const GdkRectangle& area, int x, int y) {
    const auto outside = [](int at, int start, int length) -> long {
        if (at < start) {
            return start - at;
        }
        return at >= start + length ? at - (start + length - 1) : 0;
    };
    const long across = outside(x, area.x, area.width);
    const long down = outside(y, area.y, area.height);
    return across * across + down * down;
}

// The X server's monitors as they are now (RandR 1.5), in logical pixels; empty where the server
// has no RandR 1.5. The toolkit keeps its own list, which it reads again only when the outputs
// change: the server announces a virtual monitor set or removed (`xrandr --setmonitor`,
// `--delmonitor`) by nothing but a ConfigureNotify of the root window, which GTK 3 passes over.
std::vector<GdkRectangle> serverMonitors(GdkDisplay* display, int scale) {
    std::vector<GdkRectangle> monitors;
    Display* xdisplay = GDK_DISPLAY_XDISPLAY(display);
    int major = 0;
    int minor = 0;
    gdk_x11_display_error_trap_push(display);
    if (XRRQueryVersion(xdisplay, &major, &minor) != 0 &&
        (major > 1 || (major == 1 && minor >= 5))) {
        int count = 0;
        XRRMonitorInfo* infos = XRRGetMonitors(xdisplay, DefaultRootWindow(xdisplay), True, &count);
        for (int i = 0; infos != nullptr && i < count; ++i) {
            monitors.push_back({logical(infos[i].x, scale), logical(infos[i].y, scale),
                                logical(infos[i].width, scale), logical(infos[i].height, scale)});
        }
        if (infos != nullptr) {
            XRRFreeMonitors(infos);
        }
    }
    gdk_x11_display_error_trap_pop_ignored(display);
    return monitors;
}

// The monitor that holds a point, or else the nearest one.
std::optional<GdkRectangle> monitorAt(const std::vector<GdkRectangle>& monitors, int x, int y) {
    std::optional<GdkRectangle> nearest;
    long nearestDistance = LONG_MAX;
    for (const GdkRectangle& monitor : monitors) {
        const long distance = distanceSquared(monitor, x, y);
        if (distance < nearestDistance) {
            nearest = monitor;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// A monitor and its work area as the toolkit knows them, which is all where nothing else tells.
WorkArea toolkitsWorkArea(GdkMonitor* monitor) {
    WorkArea work{};
    gdk_monitor_get_geometry(monitor, &work.monitor);
    gdk_monitor_get_workarea(monitor, &work.area);
    return work;
}

}  // namespace

WorkArea workAreaAt(GdkDisplay* display, int x, int y) {
    GdkMonitor* monitor = gdk_display_get_monitor_at_point(display, x, y);
    if (!GDK_IS_X11_DISPLAY(display)) {
        return toolkitsWorkArea(monitor);
    }
    WorkArea work{};
    gdk_monitor_get_geometry(monitor, &work.area);
    GdkWindow* root = gdk_screen_get_root_window(gdk_display_get_default_screen(display));
    const int scale = gdk_window_get_scale_factor(root);
    if (const std::optional<GdkRectangle> now = monitorAt(serverMonitors(display, scale), x, y)) {
        work.area = *now;
    }
    work.monitor = work.area;
    const std::vector<long> areas = cardinalProperty(root, "_NET_WORKAREA");
    if (areas.size() < 4) {
        return work;
    }
    work.managed = true;
    // One area for each virtual desktop; they are all alike but for a desktop's own panels.
    std::size_t desktop = 0;
    if (areas.size() > 4) {
        const std::vector<long> current = cardinalProperty(root, "_NET_CURRENT_DESKTOP");
        if (!current.empty() && current[0] >= 0 &&
            static_cast<std::size_t>(current[0]) < areas.size() / 4) {
            desktop = static_cast<std::size_t>(current[0]);
        }
    }
    const GdkRectangle managedArea{
        logical(areas[4 * desktop], scale), logical(areas[4 * desktop + 1], scale),
        logical(areas[4 * desktop + 2], scale), logical(areas[4 * desktop + 3], scale)};
    GdkRectangle both{};
    if (gdk_rectangle_intersect(&work.area, &managedArea, &both) != FALSE) {
        work.area = both;
    }
    return work;
}

WorkArea workAreaFor(GtkWidget* window, int x, int y) {
    GdkDisplay* display = gtk_widget_get_display(window);
    GdkWindow* shown = gtk_widget_get_window(window);
    if (GDK_IS_X11_DISPLAY(display) || shown == nullptr) {
        return workAreaAt(display, x, y);
    }
    return toolkitsWorkArea(gdk_display_get_monitor_at_window(display, shown));
}

bool windowsPlaceThemselves(GdkDisplay* display) {
    return GDK_IS_X11_DISPLAY(display);
}

namespace {

void findTitleBar(GtkWidget* child, gpointer found) {
    if (gtk_style_context_has_class(gtk_widget_get_style_context(child),
                                    GTK_STYLE_CLASS_TITLEBAR) != FALSE) {
        *static_cast<GtkWidget**>(found) = child;
    }
}

}  // namespace

std::optional<FrameExtents> toolkitsOwnFrame(GtkWidget* window) {
    if (gtk_widget_get_realized(window) == FALSE ||
        gtk_style_context_has_class(gtk_widget_get_style_context(window), GTK_STYLE_CLASS_CSD) ==
            FALSE) {
        return std::nullopt;
    }
    // The title bar is one of the window's own children, not one of the form's.
    GtkWidget* titleBar = nullptr;
    gtk_container_forall(GTK_CONTAINER(window), findTitleBar, &titleBar);
    FrameExtents frame{};
    if (titleBar != nullptr && gtk_widget_get_visible(titleBar) != FALSE) {
        gtk_widget_get_preferred_height(titleBar, nullptr, &frame.top);
    }
    return frame;
}

std::optional<FrameExtents> announcedFrame(GtkWidget* window) {
    GdkWindow* gdkWindow = gtk_widget_get_window(window);
    if (gdkWindow == nullptr || !GDK_IS_X11_WINDOW(gdkWindow)) {
        return std::nullopt;
    }
    const std::vector<long> extents = cardinalProperty(gdkWindow, "_NET_FRAME_EXTENTS");
    if (extents.size() < 4) {
        return std::nullopt;
    }
    const int scale = gdk_window_get_scale_factor(gdkWindow);
    return FrameExtents{logical(extents[0], scale), logical(extents[1], scale),
                        logical(extents[2], scale), logical(extents[3], scale)};
}

FrameExtents estimatedFrame(double desktopScale) {
    const int border = scaledPixels(4, desktopScale);
    return {border, border, scaledPixels(28, desktopScale), border};
}

bool isFrameAnnouncement(GdkAtom property) {
    return property == gdk_atom_intern_static_string("_NET_FRAME_EXTENTS");
}

std::optional<SizeLimits> askedSizeLimits(GtkWidget* window) {
    GdkWindow* gdkWindow = gtk_widget_get_window(window);
    if (gdkWindow == nullptr || !GDK_IS_X11_WINDOW(gdkWindow)) {
        return std::nullopt;
    }
    // The items of an XSizeHints as the protocol lays them out: flags, four obsolete ones, the
    // least size, the largest size, and more that do not matter here.
    constexpr std::size_t kFlags = 0;
    constexpr std::size_t kLeastWidth = 5;
    constexpr std::size_t kLargestWidth = 7;
    const std::vector<long> hints = longsProperty(gdkWindow, "WM_NORMAL_HINTS", "WM_SIZE_HINTS");
    if (hints.size() <= kLargestWidth + 1 || (hints[kFlags] & (PMinSize | PMaxSize)) == 0) {
        return std::nullopt;
    }
    const int scale = gdk_window_get_scale_factor(gdkWindow);
    SizeLimits limits{0, 0, G_MAXINT, G_MAXINT};
    if ((hints[kFlags] & PMinSize) != 0) {
        limits.leastWidth = logical(hints[kLeastWidth], scale);
        limits.leastHeight = logical(hints[kLeastWidth + 1], scale);
    }
    if ((hints[kFlags] & PMaxSize) != 0) {
        limits.largestWidth = logical(hints[kLargestWidth], scale);
        limits.largestHeight = logical(hints[kLargestWidth + 1], scale);
    }
    return limits;
}

}  // namespace forms
