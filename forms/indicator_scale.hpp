#pragma once

#include <gtk/gtk.h>

#include <vector>

namespace forms {

// A check box's indicator has the size its theme gives it, in pixels whatever the resolution. On
// a form scaled to the screen (screen_fit.hpp) the indicator is scaled by the same factor, so
// that the check boxes look as they do at 96 dpi, only larger or smaller. The size is one for all
// forms of the program.
void scaleCheckIndicators(const std::vector<GtkWidget*>& checkBoxes, double scale);

// The indicator size the theme gives a check box, in pixels.
int themeIndicatorSize();

}  // namespace forms
