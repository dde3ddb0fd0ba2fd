// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/cardinal_property.hpp"

#include <cstddef>

namespace forms {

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

}  // namespace forms
