// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/gui/support/screenshot.hpp"

#include <X11/Xlib.h>
#include <gdk/gdkx.h>

#include <optional>

namespace guitest {
namespace {

// Finds out from the X server whether a toplevel is really on the screen, and takes its picture.
// Both questions start from serverAttributes, which turns a window that is gone into an empty
// result instead of an X error. The test for cover then climbs to the root's child that holds the
// window and looks through the windows stacked above it. The picture is taken separately and makes
// no such test, so a caller that needs the user's view asks isUncoveredOnScreen first.
struct ScreenRectangle {
    int x, y, width, height;
};

bool overlap(const ScreenRectangle& a, const ScreenRectangle& b) {
    // The comparisons are strict, so rectangles that only touch do not overlap: one from 0 with
    // width 10 and one starting at 10 share no pixel.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The child of the root that holds the window: the window manager's frame, or the window itself.
Window rootChildHolding(Display* display, Window window) {
    for (;;) {
        Window root = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) {
            return None;
        }
        if (children != nullptr) {
            // Xlib allocates the list of children on every query, though only the parent is wanted
            // here.
            XFree(children);
        }
        if (parent == root || parent == None) {
            return window;
        }
        window = parent;
    }
}

// What the X server holds of a realized toplevel; nothing where it has none (any more).
std::optional<XWindowAttributes> serverAttributes(GtkWidget* toplevel) {
    GdkWindow* window = gtk_widget_get_window(toplevel);
    if (window == nullptr) {
        return std::nullopt;
    }
    XWindowAttributes attributes{};
    GdkDisplay* display = gdk_window_get_display(window);
    // The window may be destroyed on the server while GDK still knows it; untrapped, the resulting
    // X error would end the program.
    gdk_x11_display_error_trap_push(display);
    const Status status =
        XGetWindowAttributes(GDK_WINDOW_XDISPLAY(window), GDK_WINDOW_XID(window), &attributes);
    // The pop stands first in the condition so that it runs whatever the status is, which keeps
    // push and pop paired.
    if (gdk_x11_display_error_trap_pop(display) != 0 || status == 0) {
        return std::nullopt;
    }
    return attributes;
}

}  // namespace

bool isViewableOnServer(GtkWidget* toplevel) {
    const std::optional<XWindowAttributes> attributes = serverAttributes(toplevel);
    // A window that is mapped inside an unmapped ancestor has the state IsUnviewable and does not
    // count.
    return attributes && attributes->map_state == IsViewable;
}

bool isUncoveredOnScreen(GtkWidget* toplevel) {
    const std::optional<XWindowAttributes> viewable = serverAttributes(toplevel);
    if (!viewable || viewable->map_state != IsViewable) {
        return false;
    }
    const XWindowAttributes& attributes = *viewable;
    GdkWindow* gdkWindow = gtk_widget_get_window(toplevel);
    Display* display = GDK_WINDOW_XDISPLAY(gdkWindow);
    const Window window = GDK_WINDOW_XID(gdkWindow);
    ScreenRectangle shown{0, 0, attributes.width, attributes.height};
    Window unused = None;
    // The attributes give a position relative to the parent, which may be a window manager's
    // frame. Translating the window's own 0,0 gives root coordinates, the same ones the root's
    // children are placed in.
    XTranslateCoordinates(display, window, attributes.root, 0, 0, &shown.x, &shown.y, &unused);

    // Stacking order holds among siblings only, so the root's child has to stand in for the
    // window.
    const Window holder = rootChildHolding(display, window);
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (holder == None ||
        XQueryTree(display, attributes.root, &root, &parent, &children, &count) == 0) {
        return false;
    }
    // Bottom to top: everything after the holder lies above it.
    bool above = false;
    bool covered = false;
    for (unsigned int i = 0; i < count && !covered; ++i) {
        if (children[i] == holder) {
            above = true;
            continue;
        }
        XWindowAttributes other{};
        if (above && XGetWindowAttributes(display, children[i], &other) != 0 &&
            other.map_state == IsViewable && other.c_class == InputOutput) {
            // Width and height leave out the border, while x and y are the border's outer corner:
            // a width of 100 with a border of 1 takes up 102 pixels.
            covered = overlap(shown, {other.x, other.y, other.width + 2 * other.border_width,
                                      other.height + 2 * other.border_width});
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    // If the holder is not in the list, nothing is known about what lies above it, and the answer
    // is false.
    return above && !covered;
}

// The toplevel must be realized, as its window is used unchecked. The caller owns the returned
// pixbuf, which is nullptr if the pixels cannot be read.
GdkPixbuf* screenshotOf(GtkWidget* toplevel) {
    GdkWindow* window = gtk_widget_get_window(toplevel);
    gtk_widget_queue_draw(toplevel);
    // The toolkit draws in its frame clock's paint phase, which the main loop runs.
    while (gtk_events_pending() != FALSE) {
        gtk_main_iteration();
    }
    gdk_display_sync(gdk_window_get_display(window));
    return gdk_pixbuf_get_from_window(window, 0, 0, gdk_window_get_width(window),
                                      gdk_window_get_height(window));
}

}  // namespace guitest
