// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/window_manager.hpp"

#include <gdk/gdkx.h>

#include <cstddef>
#include <vector>

namespace forms {
namespace {

// The 32-bit items of a CARDINAL property of an X window; empty when it is not set.
std::vector<long> cardinalProperty(GdkWindow* window, const char* name) {
    GdkAtom type = GDK_NONE;
    gint format = 0;
    gint bytes = 0;
    guchar* data = nullptr;
    std::vector<long> items;
    // A few desktops' work areas at most: 4 numbers each.
    constexpr gulong kLongestInBytes = 4096;
    if (gdk_property_get(window, gdk_atom_intern_static_string(name),
                         gdk_atom_intern_static_string("CARDINAL"), 0, kLongestInBytes, FALSE,
                         &type, &format, &bytes, &data) != FALSE &&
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

// Device pixels to logical ones.
int logical(long devicePixels, int scaleFactor) {
    return static_cast<int>(devicePixels / scaleFactor);
}

}  // namespace

WorkArea workAreaAt(GdkDisplay* display, int x, int y) {
    WorkArea work{};
    GdkMonitor* monitor = gdk_display_get_monitor_at_point(display, x, y);
    gdk_monitor_get_geometry(monitor, &work.area);
    if (!GDK_IS_X11_DISPLAY(display)) {
        gdk_monitor_get_workarea(monitor, &work.area);
        return work;
    }
    GdkWindow* root = gdk_screen_get_root_window(gdk_display_get_default_screen(display));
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
    const int scale = gdk_window_get_scale_factor(root);
    const GdkRectangle managedArea{
        logical(areas[4 * desktop], scale), logical(areas[4 * desktop + 1], scale),
        logical(areas[4 * desktop + 2], scale), logical(areas[4 * desktop + 3], scale)};
    GdkRectangle both{};
    if (gdk_rectangle_intersect(&work.area, &managedArea, &both) != FALSE) {
        work.area = both;
    }
    return work;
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

FrameExtents estimatedFrame(double resolutionScale) {
    const int border = scaledPixels(4, resolutionScale);
    return {border, border, scaledPixels(28, resolutionScale), border};
}

bool isFrameAnnouncement(GdkAtom property) {
    return property == gdk_atom_intern_static_string("_NET_FRAME_EXTENTS");
}

}  // namespace forms
