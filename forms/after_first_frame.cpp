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

// The first drawing of any widget: it ends before the main loop gets to idle sources of low
// priority, after the toolkit's own resizing and redrawing.
gboolean firstDraw(GSignalInvocationHint* /*hint*/, guint /*count*/, const GValue* /*params*/,
                     gpointer action) {
    g_idle_add_full(G_PRIORITY_LOW, runWhenIdle, action, deleteAction);
    return FALSE;  // the hook goes; the idle source owns the action now
}

}  // namespace

void runAfterFirstFrame(std::function<void()> action) {
    // A signal exists once its class does; before the first widget is made, make the class.
    g_type_class_ref(GTK_TYPE_WIDGET);
    const guint draw = g_signal_lookup("draw", GTK_TYPE_WIDGET);
    g_signal_add_emission_hook(draw, 0, firstDraw, newAction(std::move(action)), nullptr);
}

}  // namespace forms
