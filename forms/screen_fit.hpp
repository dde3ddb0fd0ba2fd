#pragma once

#include <gtk/gtk.h>

namespace forms {

// Fits a form to its screen, the one place where a form is scaled. A form is designed at 96 dpi;
// on a desktop at another resolution it is laid out as if designed there: every place, size,
// least size, font and check indicator grown or shrunk by the resolution over 96. Where the
// window in its frame would then not fit the work area of its monitor, it is laid out at the
// largest scale at which it fits, its fonts given in points made smaller in the same proportion,
// and moved up and left as far as needed.
//
// Called once the form is built and its fonts are applied: records the design, fits the form,
// and fits it again from the design whenever the desktop's resolution changes (GtkSettings'
// gtk-xft-dpi) and once the window manager tells the frame it has put around the window. A
// form fitted again looks exactly as if it had started there; the window keeps its place on the
// screen where it fits there.
void fitToScreen(GtkBuilder* builder, GtkWindow* form);

}  // namespace forms
