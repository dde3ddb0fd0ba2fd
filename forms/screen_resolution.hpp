// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

namespace forms {

// The resolution at which the toolkit draws fonts given in points, to the nearest whole dot per
// inch, over the 96 dpi that forms and dialogs are designed at: so that a text of the toolkit's
// own font keeps its room in a dialog scaled by it. GTK 3 takes the resolution from the desktop's
// settings (XSETTINGS' Xft/DPI, or Gdk/UnscaledDPI where the desktop scales windows itself), else
// from the Xft.dpi resource, else draws at 96 dpi: unlike GTK 2, it never takes the screen's size
// in millimetres. 1 where none is set.
double resolutionScale(GdkScreen* screen);

// The scale at which a form designed at 96 dpi is laid out for the desktop, in the toolkit's
// logical pixels. It is resolutionScale, but where the toolkit draws every window at a whole
// scale of its own and still takes the desktop's Xft/DPI, which counts the screen's own pixels,
// for its logical resolution (GDK_SCALE=2 set for the program, or a desktop that sets
// Gdk/WindowScalingFactor without Gdk/UnscaledDPI): there the desktop's resolution is divided by
// the window scale, and is at least the scale's own 96 dpi. So under GDK_SCALE=2 a form is laid
// out on the screen as at 192 dpi without a scale, whether the desktop says 96 or 192 dpi; at
// 288 dpi as at 288 dpi; never scaled twice.
double layoutScale(GdkScreen* screen);

}  // namespace forms
