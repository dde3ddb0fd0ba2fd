// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

namespace forms {

// The desktop's font resolution for a screen, to the nearest whole dot per inch, over the 96 dpi
// that forms and dialogs are designed at; 1 where the desktop sets none. It is the resolution at
// which the toolkit draws fonts given in points (XSETTINGS' Xft/DPI or the Xft.dpi resource,
// already divided by a window scale such as GDK_SCALE=2), so that a form scaled by it keeps its
// texts' room.
double resolutionScale(GdkScreen* screen);

}  // namespace forms
