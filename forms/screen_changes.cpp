// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/screen_changes.hpp"

#include <gdk/gdkx.h>

#include <utility>

namespace forms {
namespace {

void settingChanged(GObject* /*settings*/, GParamSpec* /*property*/, gpointer action) {
    runActionGuarded(action);
}

void screenChanged(GdkScreen* /*screen*/, gpointer action) {
    runActionGuarded(action);
}

// The root window's properties reach no widget: they are read as they come from the X server.
GdkFilterReturn rootPropertyChanged(GdkXEvent* native, GdkEvent* /*event*/, gpointer action) {
    const auto* event = static_cast<const XEvent*>(native);
    if (event->type == PropertyNotify &&
        event->xproperty.atom ==
            gdk_x11_get_xatom_by_name_for_display(gdk_x11_lookup_xdisplay(event->xproperty.display),
                                                  "_NET_WORKAREA")) {
        runActionGuarded(action);
    }
    return GDK_FILTER_CONTINUE;
}

GdkWindow* x11Root(GdkScreen* screen) {
    return GDK_IS_X11_SCREEN(screen) ? gdk_screen_get_root_window(screen) : nullptr;
}

}  // namespace

ScreenChanges::ScreenChanges(GdkScreen* screen, Action action)
    : screen_(GDK_SCREEN(g_object_ref(screen))),
      settings_(gtk_settings_get_for_screen(screen)),
      root_(x11Root(screen)),
      action_(newAction(std::move(action))),
      resolutionChanged_(
          g_signal_connect(settings_, "notify::gtk-xft-dpi", G_CALLBACK(settingChanged), action_)),
      sizeChanged_(g_signal_connect(screen, "size-changed", G_CALLBACK(screenChanged), action_)),
      monitorsChanged_(
          g_signal_connect(screen, "monitors-changed", G_CALLBACK(screenChanged), action_)) {
    if (root_ != nullptr) {
        // Other parts of the program may listen to the root window as well: add to its events.
        gdk_window_set_events(root_, static_cast<GdkEventMask>(gdk_window_get_events(root_) |
                                                               GDK_PROPERTY_CHANGE_MASK));
        gdk_window_add_filter(root_, rootPropertyChanged, action_);
    }
}

ScreenChanges::~ScreenChanges() {
    if (root_ != nullptr) {
        gdk_window_remove_filter(root_, rootPropertyChanged, action_);
    }
    g_signal_handler_disconnect(screen_, monitorsChanged_);
    g_signal_handler_disconnect(screen_, sizeChanged_);
    g_signal_handler_disconnect(settings_, resolutionChanged_);
    deleteAction(action_);
    g_object_unref(screen_);
}

}  // namespace forms
