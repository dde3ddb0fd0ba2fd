// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/desktop_entry.hpp"

#include <gtk/gtk.h>

#ifdef GDK_WINDOWING_WAYLAND
#include <gdk/gdkwayland.h>
#endif

#include <string>

namespace forms {
namespace {

// Once shown, as the toolkit tells the compositor of a window only then.
gboolean windowShown(GSignalInvocationHint* /*hint*/, guint /*count*/, const GValue* values,
                     gpointer id) {
#ifdef GDK_WINDOWING_WAYLAND
    GtkWidget* widget = GTK_WIDGET(g_value_get_object(&values[0]));
    GdkWindow* window = gtk_widget_get_window(widget);
    if (GTK_IS_WINDOW(widget) && window != nullptr && GDK_IS_WAYLAND_WINDOW(window)) {
        gdk_wayland_window_set_application_id(window, static_cast<const std::string*>(id)->c_str());
    }
#else
    static_cast<void>(values);
    static_cast<void>(id);
#endif
    return TRUE;  // stays for the windows to come
}

}  // namespace

void nameWindowsAfterDesktopEntry(std::string_view id) {
    // Kept for the whole run, as the hook is.
    static std::string* named = nullptr;
    if (named != nullptr) {
        return;
    }
    named = new std::string(id);
    g_signal_add_emission_hook(g_signal_lookup("map-event", GTK_TYPE_WIDGET), 0, windowShown, named,
                               nullptr);
}

}  // namespace forms
