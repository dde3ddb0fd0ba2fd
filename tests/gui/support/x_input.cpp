// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/gui/support/x_input.hpp"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>

#include <cctype>

#include "tests/gui/support/close_request.hpp"
#include "tests/gui/support/events.hpp"

namespace guitest {
namespace {

Display* display() {
    return gdk_x11_get_default_xdisplay();
}

void fakeKey(KeySym sym, bool down) {
    XTestFakeKeyEvent(display(), XKeysymToKeycode(display(), sym), down ? True : False,
                      CurrentTime);
}

}  // namespace

void sendClick(GtkWidget* widget) {
    GtkWidget* toplevel = gtk_widget_get_toplevel(widget);
    // Other windows on the display must not catch the click.
    gdk_window_raise(gtk_widget_get_window(toplevel));
    gint x = 0;
    gint y = 0;
    gtk_widget_translate_coordinates(widget, toplevel, 0, 0, &x, &y);
    gint originX = 0;
    gint originY = 0;
    gdk_window_get_origin(gtk_widget_get_window(toplevel), &originX, &originY);
    GtkAllocation allocation{};
    gtk_widget_get_allocation(widget, &allocation);
    XTestFakeMotionEvent(display(), -1, originX + x + allocation.width / 2,
                         originY + y + allocation.height / 2, CurrentTime);
    XTestFakeButtonEvent(display(), 1, True, CurrentTime);
    XTestFakeButtonEvent(display(), 1, False, CurrentTime);
    XFlush(display());
}

void click(GtkWidget* widget) {
    // The server may pass the click on after the round trip that processEvents waits for: the
    // click is waited for until it shows, as a user waits for a control to react. A button has
    // reacted once its handlers have run, another control that takes the focus once it has it.
    if (!GTK_IS_BUTTON(widget)) {
        sendClick(widget);
        if (gtk_widget_get_can_focus(widget) != FALSE) {
            waitUntil([widget] { return gtk_widget_is_focus(widget) != FALSE; },
                      std::chrono::seconds(2));
        }
        processEvents();
        return;
    }
    int handled = 0;
    g_object_ref(widget);
    const gulong counting = g_signal_connect_after(
        widget, "clicked",
        G_CALLBACK(+[](GtkButton* /*button*/, gpointer count) { ++*static_cast<int*>(count); }),
        &handled);
    sendClick(widget);
    waitUntil([&handled] { return handled > 0; }, std::chrono::seconds(2));
    g_signal_handler_disconnect(widget, counting);
    g_object_unref(widget);
}

void focusWindow(GtkWindow* window) {
    gtk_window_present(window);
    waitUntil([window] { return gtk_window_has_toplevel_focus(window) != FALSE; });
}

void sendKey(KeySym key, bool shift) {
    if (shift) {
        fakeKey(XK_Shift_L, true);
    }
    fakeKey(key, true);
    fakeKey(key, false);
    if (shift) {
        fakeKey(XK_Shift_L, false);
    }
    XFlush(display());
}

void pressKey(KeySym key, bool shift) {
    sendKey(key, shift);
    processEvents();
}

void pressControlKey(KeySym key) {
    fakeKey(XK_Control_L, true);
    fakeKey(key, true);
    fakeKey(key, false);
    fakeKey(XK_Control_L, false);
    XFlush(display());
    processEvents();
}

void typeText(std::string_view text) {
    for (const char c : text) {
        const char name[2] = {c, '\0'};
        KeySym sym = XStringToKeysym(name);
        if (c == ',') {
            sym = XK_comma;
        } else if (c == '.') {
            sym = XK_period;
        } else if (c == '-') {
            sym = XK_minus;
        }
        pressKey(sym, std::isupper(static_cast<unsigned char>(c)) != 0);
    }
}

void requestClose(GtkWindow* window) {
    sendCloseRequest(display(), GDK_WINDOW_XID(gtk_widget_get_window(GTK_WIDGET(window))));
    processEvents();
}

}  // namespace guitest
