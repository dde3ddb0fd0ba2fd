// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/work_area.hpp"

#include <cstddef>
#include <vector>

#include "forms/cardinal_property.hpp"

namespace forms {

// Starts from the whole monitor that holds the point and narrows it to the window manager's work
// area for the current desktop. With fewer than four numbers in the property, the monitor's
// geometry is returned and managed stays false.
WorkArea workAreaAt(GdkScreen* screen, int x, int y) {
    WorkArea work{};
    gdk_screen_get_monitor_geometry(screen, gdk_screen_get_monitor_at_point(screen, x, y),
                                    &work.area);
    GdkWindow* root = gdk_screen_get_root_window(screen);
    const std::vector<long> areas = cardinalProperty(root, "_NET_WORKAREA");
    if (areas.size() < 4) {
        return work;
    }
    work.managed = true;
    // One area for each virtual desktop; they are all alike but for a desktop's own panels.
    std::size_t desktop = 0;
    // Four numbers a desktop: with eight numbers and desktop 1 current, the area is numbers 4 to
    // 7. A missing, negative or too large desktop number falls back to desktop 0.
    if (areas.size() > 4) {
        const std::vector<long> current = cardinalProperty(root, "_NET_CURRENT_DESKTOP");
        if (!current.empty() && current[0] >= 0 &&
            static_cast<std::size_t>(current[0]) < areas.size() / 4) {
            desktop = static_cast<std::size_t>(current[0]);
        }
    }
    const GdkRectangle managedArea{
        static_cast<int>(areas[4 * desktop]), static_cast<int>(areas[4 * desktop + 1]),
        static_cast<int>(areas[4 * desktop + 2]), static_cast<int>(areas[4 * desktop + 3])};
    GdkRectangle both{};
    // Where the two do not overlap, the monitor's whole geometry stays.
    if (gdk_rectangle_intersect(&work.area, &managedArea, &both) != FALSE) {
        work.area = both;
    }
    return work;
}

}  // namespace forms
