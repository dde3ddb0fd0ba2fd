// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

namespace guitest {

// Whether the X server has the toplevel mapped and viewable: what it says, not only what GTK
// believes (a window manager's map can run behind GDK's books). False for a window the server
// no longer has.
bool isViewableOnServer(GtkWidget* toplevel);

// Whether the X server shows the whole toplevel: mapped there (not only in GDK's books, which a
// window manager's map can run ahead of) and covered by no other window. Only then does reading
// its pixels back give what the user sees.
bool isUncoveredOnScreen(GtkWidget* toplevel);

// The toplevel as the user sees it, drawn afresh and complete: a window manager's expose may
// still be on its way when a test looks.
GdkPixbuf* screenshotOf(GtkWidget* toplevel);

}  // namespace guitest
