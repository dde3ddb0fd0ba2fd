#pragma once

#include <gtk/gtk.h>

namespace forms {

// A button or check box is given a size in its description, but how much room its caption needs
// depends on the theme (indicator, borders, focus frame) and the fonts. Such a control keeps its
// given size as the least it gets and grows beyond it when its caption needs more, so that no
// theme cuts a caption off. Set again, the new least size replaces the old one.
void setLeastSize(GtkWidget* widget, int width, int height);

// The least size of a widget given one, as "width x height"; false for any other widget.
bool leastSizeOf(GtkWidget* widget, int& width, int& height);

// Turns the size that the description gives each button and check box into its least size.
void turnButtonSizesIntoLeastSizes(GtkBuilder* builder);

}  // namespace forms
