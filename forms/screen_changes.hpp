// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

#include "forms/callback_guard.hpp"

namespace forms {

// The desktop's resolution for a screen (the toolkit's, to the nearest whole dot per inch) over
// the 96 dpi that forms and dialogs are designed at; 1 when it is unknown.
double resolutionScale(GdkScreen* screen);

// Runs an action, guarded, whenever what a window on the screen is laid out for changes while it
// is open: the desktop's resolution (GtkSettings' gtk-xft-dpi, as XSETTINGS' Xft/DPI sets it), the
// screen's size and its monitors (RandR: a laptop undocked, a projector plugged in), and the work
// area that the window manager leaves the windows (_NET_WORKAREA, as when a panel is added).
// Watching ends with the object.
class ScreenChanges {
public:
    ScreenChanges(GdkScreen* screen, Action action);
    ~ScreenChanges();
    ScreenChanges(const ScreenChanges&) = delete;
    ScreenChanges& operator=(const ScreenChanges&) = delete;

private:
    GdkScreen* screen_;
    GtkSettings* settings_;
    GdkWindow* root_;
    gpointer action_;
    gulong resolutionChanged_;
    gulong sizeChanged_;
    gulong monitorsChanged_;
};

}  // namespace forms
