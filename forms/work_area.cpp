// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/work_area.hpp"

#include <cstddef>
#include <vector>

namespace forms {
namespace {

// The 32-bit items of a CARDINAL property of a window; empty when it is not set.
std::vector<long> cardinals(GdkWindow* window, const char* name) {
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

}  // namespace

WorkArea workAreaAt(GdkScreen* screen, int x, int y) {
    WorkArea work{};
    gdk_screen_get_monitor_geometry(screen, gdk_screen_get_monitor_at_point(screen, x, y),
                                    &work.area);
    GdkWindow* root = gdk_screen_get_root_window(screen);
    const std::vector<long> areas = cardinals(root, "_NET_WORKAREA");
    if (areas.size() < 4) {
        return work;
    }
    work.managed = true;
    // One area for each virtual desktop; they are all alike but for a desktop's own panels.
    std::size_t desktop = 0;
    if (areas.size() > 4) {
        const std::vector<long> current = cardinals(root, "_NET_CURRENT_DESKTOP");
        if (!current.empty() && current[0] >= 0 &&
            static_cast<std::size_t>(current[0]) < areas.size() / 4) {
            desktop = static_cast<std::size_t>(current[0]);
        }
    }
    const GdkRectangle managedArea{
        static_cast<int>(areas[4 * desktop]), static_cast<int>(areas[4 * desktop + 1]),
        static_cast<int>(areas[4 * desktop + 2]), static_cast<int>(areas[4 * desktop + 3])};
    GdkRectangle both{};
    if (gdk_rectangle_intersect(&work.area, &managedArea, &both) != FALSE) {
        work.area = both;
    }
    return work;
}

std::optional<FrameExtents> announcedFrame(GtkWidget* window) {
    GdkWindow* gdkWindow = gtk_widget_get_window(window);
    if (gdkWindow == nullptr) {
        return std::nullopt;
    }
    const std::vector<long> extents = cardinals(gdkWindow, "_NET_FRAME_EXTENTS");
    if (extents.size() < 4) {
        return std::nullopt;
    }
    return FrameExtents{static_cast<int>(extents[0]), static_cast<int>(extents[1]),
                        static_cast<int>(extents[2]), static_cast<int>(extents[3])};
}

}  // namespace forms
