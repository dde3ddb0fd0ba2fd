// SPDX-License-Identifier: GPL-3.0-or-later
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
// A button or check box keeps the size its description gives it as the least it gets, and grows
// beyond it when its caption needs more, so that no theme cuts a caption off.
//
// Called once the form is built and its fonts are applied (text_style.hpp): fits the form, and
// fits it again from the design whenever the screen changes under it (its resolution, its size,
// its monitors or the window manager's work area, screen_changes.hpp) and once the window
// manager tells the frame it has put around the window. A form fitted again looks exactly as if
// it had started there. The window keeps the place the user gave it (at first the design's)
// where it fits there, moves only as far as it must to fit, and goes back to that place when the
// screen has room again. The order of the steps is stated in screen_fit.cpp.
void fitToScreen(GtkBuilder* builder, GtkWindow* form);

// The indicator size the theme gives a check box, in pixels, which a fitted form scales. The
// form reads it for itself; it is declared here for the tests, which check the scaled size
// against it.
int themeIndicatorSize();

}  // namespace forms
