#pragma once

#include <gtk/gtk.h>

namespace forms {

// A check box's indicator has the size its theme gives it, in pixels whatever the resolution. On
// a form scaled to the screen (screen_scale.hpp) the indicator is scaled by the same factor, so
// that the check boxes look as they do at 96 dpi, only larger.
void scaleCheckIndicators(GtkBuilder* builder, double scale);

// The indicator size the theme gives a check box, in pixels.
int themeIndicatorSize();

}  // namespace forms
