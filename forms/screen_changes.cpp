// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/screen_changes.hpp"

#include <gdk/gdkx.h>

#include <algorithm>
#include <utility>

namespace forms {
namespace {

void screenChanged(GdkScreen* /*screen*/, gpointer action) {
    runActionGuarded(action);
}

// The root window's events reach no widget: they are read as they come from the X server. A
// ConfigureNotify of the root is how the server announces that its monitors changed without a
// change of its outputs: a virtual monitor set or removed (`xrandr --setmonitor`, RandR 1.5),
// which GTK 3 passes over where RandR is 1.3 or later, so that the screen emits nothing. It comes
// as well with every change of the screen's size, which the screen announces too: fitting twice
// changes nothing.
GdkFilterReturn rootChanged(GdkXEvent* native, GdkEvent* /*event*/, gpointer action) {
    const auto* event = static_cast<const XEvent*>(native);
    const bool workAreaChanged =
        event->type == PropertyNotify &&
        event->xproperty.atom ==
            gdk_x11_get_xatom_by_name_for_display(gdk_x11_lookup_xdisplay(event->xproperty.display),
                                                  "_NET_WORKAREA");
    const bool rootConfigured =
        event->type == ConfigureNotify && event->xconfigure.window == event->xconfigure.event;
    if (workAreaChanged || rootConfigured) {
        runActionGuarded(action);
    }
    return GDK_FILTER_CONTINUE;
}

GdkWindow* x11Root(GdkScreen* screen) {
    return GDK_IS_X11_SCREEN(screen) ? gdk_screen_get_root_window(screen) : nullptr;
}

// The frame clocks of the windows shown on the screen, each once.
std::vector<GdkFrameClock*> shownWindowsClocks(GdkScreen* screen) {
    std::vector<GdkFrameClock*> clocks;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item != nullptr; item = item->next) {
        GtkWidget* window = GTK_WIDGET(item->data);
        GdkFrameClock* clock =
            gtk_widget_get_mapped(window) != FALSE && gtk_widget_get_screen(window) == screen
                ? gtk_widget_get_frame_clock(window)
                : nullptr;
        if (clock != nullptr && std::find(clocks.begin(), clocks.end(), clock) == clocks.end()) {
            clocks.push_back(clock);
        }
    }
    g_list_free(windows);
    return clocks;
}

}  // namespace

// At once, so that a window laid out from sizes of its own is drawn at the new resolution from
// its first frame; and again once the windows are restyled, for what measures texts.
void ScreenChanges::resolutionChanged(GObject* /*settings*/, GParamSpec* /*property*/,
                                      gpointer self) {
    auto* changes = static_cast<ScreenChanges*>(self);
    runActionGuarded(changes->action_);
    changes->afterRestyling();
}

// The toolkit restyles a window in the layout of its next frame, in a handler that it connects
// at the start of that frame: the window is restyled once the frame is drawn. Not before: what
// the action changes comes with the following frame, restyled in its turn before anything
// measures it.
void ScreenChanges::windowDrawn(GdkFrameClock* clock, gpointer self) {
    auto* changes = static_cast<ScreenChanges*>(self);
    const auto restyled =
        std::find_if(changes->restyling_.begin(), changes->restyling_.end(),
                     [clock](const Restyling& restyling) { return restyling.clock == clock; });
    if (restyled == changes->restyling_.end()) {
        return;
    }
    g_signal_handler_disconnect(clock, restyled->drawn);
    g_object_unref(clock);
    changes->restyling_.erase(restyled);
    if (changes->restyling_.empty()) {
        changes->restyled();
    }
}

gboolean ScreenChanges::waitedLongEnough(gpointer self) {
    auto* changes = static_cast<ScreenChanges*>(self);
    changes->longestWait_ = 0;
    changes->restyled();
    return G_SOURCE_REMOVE;
}

void ScreenChanges::afterRestyling() {
    if (longestWait_ != 0) {
        return;  // already waiting: the action will see this change too
    }
    for (GdkFrameClock* clock : shownWindowsClocks(screen_)) {
        restyling_.push_back(
            {GDK_FRAME_CLOCK(g_object_ref(clock)),
             g_signal_connect(clock, "after-paint", G_CALLBACK(windowDrawn), this)});
        gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_LAYOUT);
    }
    if (!restyling_.empty()) {
        longestWait_ = g_timeout_add_seconds(1, waitedLongEnough, this);
    }
}

// Last: the action may end the watching.
void ScreenChanges::restyled() {
    stopWaiting();
    runActionGuarded(action_);
}

void ScreenChanges::stopWaiting() {
    for (const Restyling& restyling : restyling_) {
        // A window destroyed meanwhile has taken its clock's handlers along.
        if (g_signal_handler_is_connected(restyling.clock, restyling.drawn) != FALSE) {
            g_signal_handler_disconnect(restyling.clock, restyling.drawn);
        }
        g_object_unref(restyling.clock);
    }
    restyling_.clear();
    if (longestWait_ != 0) {
        g_source_remove(longestWait_);
        longestWait_ = 0;
    }
}

ScreenChanges::ScreenChanges(GdkScreen* screen, Action action)
    : screen_(GDK_SCREEN(g_object_ref(screen))),
      settings_(gtk_settings_get_for_screen(screen)),
      root_(x11Root(screen)),
      action_(newAction(std::move(action))),
      resolutionChanged_(
          g_signal_connect(settings_, "notify::gtk-xft-dpi", G_CALLBACK(resolutionChanged), this)),
      // A theme switched asks for its own least sizes, indicators and colours, once restyled.
      themeChanged_(g_signal_connect(settings_, "notify::gtk-theme-name",
                                     G_CALLBACK(resolutionChanged), this)),
      sizeChanged_(g_signal_connect(screen, "size-changed", G_CALLBACK(screenChanged), action_)),
      monitorsChanged_(
          g_signal_connect(screen, "monitors-changed", G_CALLBACK(screenChanged), action_)) {
    if (root_ != nullptr) {
        // Other parts of the program may listen to the root window as well: add to its events.
        gdk_window_set_events(
            root_, static_cast<GdkEventMask>(gdk_window_get_events(root_) |
                                             GDK_PROPERTY_CHANGE_MASK | GDK_STRUCTURE_MASK));
        gdk_window_add_filter(root_, rootChanged, action_);
    }
}

ScreenChanges::~ScreenChanges() {
    stopWaiting();
    if (root_ != nullptr) {
        gdk_window_remove_filter(root_, rootChanged, action_);
    }
    g_signal_handler_disconnect(screen_, monitorsChanged_);
    g_signal_handler_disconnect(screen_, sizeChanged_);
    g_signal_handler_disconnect(settings_, themeChanged_);
    g_signal_handler_disconnect(settings_, resolutionChanged_);
    deleteAction(action_);
    g_object_unref(screen_);
}

}  // namespace forms
