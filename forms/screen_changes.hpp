// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

#include "forms/callback_guard.hpp"

namespace forms {

// Runs an action, guarded, whenever what a window on the screen is laid out for changes while it
// is open: the desktop's resolution (GtkSettings' gtk-xft-dpi, as XSETTINGS' Xft/DPI sets it), the
// screen's size and its monitors (RandR, virtual monitors included: a laptop undocked, a
// projector plugged in, a wide screen split in two), and, on X11, the work area that the window
// manager leaves the windows (_NET_WORKAREA, as when a panel is added). Watching ends with the
// object.
class ScreenChanges {
public:
    ScreenChanges(GdkScreen* screen, Action action);
    ~ScreenChanges();
    ScreenChanges(const ScreenChanges&) = delete;
    ScreenChanges& operator=(const ScreenChanges&) = delete;

private:
    GdkScreen* screen_;
    GtkSettings* settings_;
    GdkWindow* root_;  // nullptr where the display is not X11
    gpointer action_;
    gulong resolutionChanged_;
    gulong sizeChanged_;
    gulong monitorsChanged_;
};

}  // namespace forms
