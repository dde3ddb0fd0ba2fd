// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

#include <vector>

#include "forms/callback_guard.hpp"

namespace forms {

// Runs an action, guarded, whenever what a window on the screen is laid out for changes while it
// is open: the desktop's resolution (GtkSettings' gtk-xft-dpi, as XSETTINGS' Xft/DPI sets it), the
// screen's size, its monitors and their scale (RandR: a laptop undocked, a projector plugged in),
// and, on X11, the virtual monitors (RandR 1.5: a wide screen split in two, which only the root
// window's ConfigureNotify tells) and the work area that the window manager leaves the windows
// (_NET_WORKAREA, as when a panel is added). Watching ends with the object.
//
// A change of resolution reaches the widgets' fonts only when the toolkit restyles its windows, at
// their next frame: until then a text measures as at the old resolution. The action runs at once,
// and again once every window shown on the screen has drawn that frame (after a second at the
// latest, where a window draws no more frames: closed meanwhile); an action that lays a window out
// from sizes of its own finds nothing left to do the second time.
class ScreenChanges {
public:
    ScreenChanges(GdkScreen* screen, Action action);
    ~ScreenChanges();
    ScreenChanges(const ScreenChanges&) = delete;
    ScreenChanges& operator=(const ScreenChanges&) = delete;

private:
    struct Restyling {
        GdkFrameClock* clock;
        gulong drawn;
    };
    static void resolutionChanged(GObject* settings, GParamSpec* property, gpointer self);
    static void windowDrawn(GdkFrameClock* clock, gpointer self);
    static gboolean waitedLongEnough(gpointer self);
    void afterRestyling();
    void restyled();
    void stopWaiting();

    GdkScreen* screen_;
    GtkSettings* settings_;
    GdkWindow* root_;  // nullptr where the display is not X11
    gpointer action_;
    gulong resolutionChanged_;
    gulong themeChanged_;
    gulong sizeChanged_;
    gulong monitorsChanged_;
    std::vector<Restyling> restyling_;  // the frames still awaited after a change of resolution
    guint longestWait_ = 0;
};

}  // namespace forms
