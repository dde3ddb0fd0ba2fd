// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

namespace guitest {

// Whether the X server has the toplevel mapped and viewable. GDK's books can count a toplevel as
// shown before the server does: under a window manager the server makes it viewable only once
// the manager has framed and mapped it. This asks the server. False for a window the server no
// longer has.
bool isViewableOnServer(GtkWidget* toplevel);

// Whether the X server shows the whole toplevel: viewable there (isViewableOnServer) and covered
// by no other window. Only then does reading its pixels back give what the user sees.
bool isUncoveredOnScreen(GtkWidget* toplevel);

// The toplevel as the user sees it, drawn afresh and complete: a window manager's expose may
// still be on its way when a test looks.
GdkPixbuf* screenshotOf(GtkWidget* toplevel);

}  // namespace guitest
