// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

#include "forms/form_style.hpp"
#include "forms/text_style.hpp"

namespace forms {

// Fits a form to its screen, the one place that decides when and at what scale a form is laid out
// and where its window stands (form_design.hpp lays it out). A form is designed at 96 dpi; on a
// desktop at another resolution it is laid out as if designed there: every place, size, font and
// check indicator grown or shrunk by the resolution over 96 (screen_resolution.hpp). Where the
// window in its frame would then not fit the work area of its monitor, it is laid out at the
// largest scale at which it fits, its fonts given in points made smaller in the same proportion,
// and moved up and left as far as needed.
//
// Called once the form is built and its styles are set (text_style.hpp, least_size.hpp): fits the
// form, and fits it again from the design whenever the screen changes under it (its resolution,
// its size, its monitors or the window manager's work area, screen_changes.hpp) and once the
// window manager tells the frame it has put around the window. The window keeps the place the
// user gave it (at first the design's) where it fits there, moves only as far as it must to fit,
// and goes back to that place when the screen has room again. Where the compositor places every
// window itself (Wayland), only the scale is the form's to choose: from the monitor the window is
// shown on and the title bar the toolkit draws, or else a frame such as compositors draw. The
// order of the steps is stated in screen_fit.cpp. The texts and the style outlive the window.
void fitToScreen(GtkBuilder* builder, GtkWindow* form, const TextStyles& texts, FormStyle& style);

}  // namespace forms
