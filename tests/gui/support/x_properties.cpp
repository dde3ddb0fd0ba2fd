// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/gui/support/x_properties.hpp"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <gdk/gdkx.h>

#include <cstddef>

namespace guitest {
namespace {

// Reads back what the X server holds for a window: properties, size hints, place and pixels. The
// property readers share rawProperty, whose empty result can mean an unset property, another type
// or a format other than 32 bits. Functions that take a widget go through its GdkWindow, so it
// must be realized first.
Display* display() {
    return gdk_x11_get_default_xdisplay();
}

Window xWindow(GtkWidget* window) {
    return GDK_WINDOW_XID(gtk_widget_get_window(window));
}

// In 32-bit items; the longest property read here, a list of icons, has some 25,000.
constexpr long kLongestProperty = 1L << 24;

std::vector<unsigned long> rawProperty(Window window, const char* name, Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    if (XGetWindowProperty(display(), window, XInternAtom(display(), name, False), 0,
                           kLongestProperty, False, type, &actualType, &format, &count, &remaining,
                           &data) == Success &&
        data != nullptr) {
        // On a type mismatch the server reports the actual format but no items, so count is 0 and
        // the result stays empty.
        if (format == 32) {
            // Xlib hands 32-bit items over as longs.
            const auto* longs = reinterpret_cast<const unsigned long*>(data);
            items.assign(longs, longs + count);
        }
        // Xlib allocated the data, so it is released here whatever its format was.
        XFree(data);
    }
    return items;
}

}  // namespace

std::vector<long> longsProperty(GtkWidget* window, const char* name) {
    const std::vector<unsigned long> raw = rawProperty(xWindow(window), name, AnyPropertyType);
    return {raw.begin(), raw.end()};
}

std::vector<long> rootLongsProperty(const char* name) {
    const std::vector<unsigned long> raw =
        rawProperty(DefaultRootWindow(display()), name, AnyPropertyType);
    return {raw.begin(), raw.end()};
}

// Where long has 64 bits, an item 0xffff0000 arrives as 0xffffffffffff0000; the mask brings back
// 0xffff0000.
std::vector<unsigned long> cardinalsProperty(GtkWidget* window, const char* name) {
    std::vector<unsigned long> numbers = rawProperty(xWindow(window), name, XA_CARDINAL);
    for (unsigned long& number : numbers) {
        number &= 0xffffffffUL;  // Xlib extends the sign of 32-bit items into its longs
    }
    return numbers;
}

std::vector<std::string> atomsProperty(GtkWidget* window, const char* name) {
    std::vector<std::string> names;
    for (const unsigned long atom : rawProperty(xWindow(window), name, XA_ATOM)) {
        char* atomName = XGetAtomName(display(), atom);
        // The string copies the name before XFree releases Xlib's buffer.
        names.emplace_back(atomName);
        XFree(atomName);
    }
    return names;
}

bool windowManagerRuns() {
    return !rootLongsProperty("_NET_SUPPORTING_WM_CHECK").empty();
}

std::optional<Frame> frameAround(GtkWidget* window) {
    if (!windowManagerRuns()) {
        return Frame{0, 0, 0, 0};
    }
    const std::vector<long> extents = longsProperty(window, "_NET_FRAME_EXTENTS");
    // Nothing, rather than a zero frame, lets a caller that polls tell "not announced yet" from
    // "no frame".
    if (extents.size() != 4) {
        return std::nullopt;
    }
    // The property's order is left, right, top, bottom, the same as Frame's members.
    return Frame{static_cast<int>(extents[0]), static_cast<int>(extents[1]),
                 static_cast<int>(extents[2]), static_cast<int>(extents[3])};
}

SizeHints normalHints(GtkWidget* window) {
    XSizeHints hints{};
    long supplied = 0;
    XGetWMNormalHints(display(), xWindow(window), &hints, &supplied);
    // The sizes mean something only where hasMin or hasMax is set; without hints, the zeroed
    // struct gives zeros and false.
    return {hints.min_width,
            hints.min_height,
            hints.max_width,
            hints.max_height,
            (hints.flags & PMinSize) != 0,
            (hints.flags & PMaxSize) != 0};
}

std::uint32_t pixelAt(GtkWidget* window, int x, int y) {
    GdkPixbuf* pixbuf = gdk_pixbuf_get_from_window(gtk_widget_get_window(window), x, y, 1, 1);
    const std::uint32_t colour = rgbAt(pixbuf, 0, 0);
    g_object_unref(pixbuf);
    return colour;
}

std::uint32_t rgbAt(GdkPixbuf* pixbuf, int x, int y) {
    // Rows may be padded, so the step down is the rowstride, not width times channels: with
    // rowstride 16 and 3 channels, point 2,1 is at byte 22.
    const std::ptrdiff_t offset =
        static_cast<std::ptrdiff_t>(y) * gdk_pixbuf_get_rowstride(pixbuf) +
        static_cast<std::ptrdiff_t>(x) * gdk_pixbuf_get_n_channels(pixbuf);
    const guchar* rgb = gdk_pixbuf_get_pixels(pixbuf) + offset;
    return (std::uint32_t{rgb[0]} << 16U) | (std::uint32_t{rgb[1]} << 8U) | rgb[2];
}

GdkRectangle screenFrame(GtkWidget* widget) {
    GdkRectangle frame{};
    gdk_window_get_origin(gtk_widget_get_window(widget), &frame.x, &frame.y);
    GtkAllocation allocation{};
    gtk_widget_get_allocation(widget, &allocation);
    // A widget without a window of its own draws in its parent's, so the origin is that window's
    // and the allocation is added: origin 150,143 and allocation 20,30 give 170,173. For a widget
    // with its own window the origin already is its place.
    if (gtk_widget_get_has_window(widget) == FALSE) {
        frame.x += allocation.x;
        frame.y += allocation.y;
    }
    frame.width = allocation.width;
    frame.height = allocation.height;
    return frame;
}

}  // namespace guitest
