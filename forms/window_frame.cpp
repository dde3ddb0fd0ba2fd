// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/window_frame.hpp"

#include <vector>

#include "forms/cardinal_property.hpp"
#include "forms/window_fit.hpp"

namespace forms {

// Gives a window's frame widths, either read from a property on its realized window or, needing no
// window, worked out from the resolution scale alone.
std::optional<FrameExtents> announcedFrame(GtkWidget* window) {
    GdkWindow* gdkWindow = gtk_widget_get_window(window);
    if (gdkWindow == nullptr) {
        return std::nullopt;
    }
    const std::vector<long> extents = cardinalProperty(gdkWindow, "_NET_FRAME_EXTENTS");
    if (extents.size() < 4) {
        return std::nullopt;
    }
    // The property's order, left, right, top, bottom, is also that of the struct's fields.
    return FrameExtents{static_cast<int>(extents[0]), static_cast<int>(extents[1]),
                        static_cast<int>(extents[2]), static_cast<int>(extents[3])};
}

FrameExtents estimatedFrame(double resolutionScale) {
    // At a scale of 1.5 the sides and bottom get 6 pixels, the top 42.
    const int border = scaledPixels(4, resolutionScale);
    return {border, border, scaledPixels(28, resolutionScale), border};
}

}  // namespace forms
