// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/after_first_frame.hpp"

#include <gtk/gtk.h>

#include <utility>

#include "forms/callback_guard.hpp"

namespace forms {
namespace {

gboolean runWhenIdle(gpointer action) {
    // The frame is still in the output buffer while its drawing ends; send it first.
    gdk_display_flush(gdk_display_get_default());
    runActionGuarded(action);
    return FALSE;  // once
}

// The first drawing of a toplevel window: it ends before the main loop gets to idle sources of
// low priority, after the toolkit's own resizing and redrawing. The toolkit emits "draw" only to
// widgets that handle it, so the program's first window gets a handler, which goes after its
// first frame.
gboolean firstDraw(GtkWidget* window, cairo_t* /*cairo*/, gpointer action) {
    g_signal_handlers_disconnect_by_func(window, reinterpret_cast<gpointer>(firstDraw), action);
    g_idle_add_full(G_PRIORITY_LOW, runWhenIdle, action, deleteAction);
    return FALSE;  // the idle source owns the action now
}

// Windows are mapped after they are realized: the first that realizes is the first drawn.
gboolean firstRealize(GSignalInvocationHint* /*hint*/, guint /*count*/, const GValue* params,
                      gpointer action) {
    GtkWidget* widget = GTK_WIDGET(g_value_get_object(&params[0]));
    if (!gtk_widget_is_toplevel(widget)) {
        return TRUE;  // keep watching
    }
    g_signal_connect_after(widget, "draw", G_CALLBACK(firstDraw), action);
    return FALSE;  // the hook goes; the window's handler holds the action now
}

}  // namespace

void runAfterFirstFrame(std::function<void()> action) {
    // A signal exists once its class does; before the first widget is made, make the class.
    g_type_class_ref(GTK_TYPE_WIDGET);
    const guint realize = g_signal_lookup("realize", GTK_TYPE_WIDGET);
    g_signal_add_emission_hook(realize, 0, firstRealize, newAction(std::move(action)), nullptr);
}

}  // namespace forms
