#pragma once

#include <gtk/gtk.h>

#include "forms/form_design.hpp"

namespace forms {

// Forms are drawn at 96 dots per inch. On a screen whose fonts are set to another resolution
// (the desktop's Xft/DPI, which sizes every font given in points), a form grows or shrinks by the
// same factor, so that its texts keep their room and the form looks the same, only larger.

// The resolution the toolkit uses for the widget's screen, to the nearest whole dot per inch,
// divided by 96; 1 when it is unknown.
double screenScale(GtkWidget* widget);

// A design size in pixels at that scale, rounded to a whole pixel.
int scaledPixels(int designPixels, double scale);

// Gives every control its designed place, size and least size at that scale.
void scalePlacesAndSizes(const FormDesign& design, double scale);

}  // namespace forms
