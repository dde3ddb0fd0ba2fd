// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

namespace forms {

// Least sizes, which hold at every resolution. A button or check box is given a size in its
// description, but how much room its caption needs depends on the theme (indicator, borders,
// focus frame) and the fonts. A size request would replace the control's own request; a least
// size only bounds it, so that the control grows beyond it where its caption needs more and no
// theme cuts a caption off.

// Gives the widget a least size; set again, the new least size replaces the old one.
void setLeastSize(GtkWidget* widget, int width, int height);

// The least size of a widget given one; false for any other widget.
bool leastSizeOf(GtkWidget* widget, int& width, int& height);

// The sizes that the description gives its buttons and check boxes become their least sizes.
void turnButtonSizesIntoLeastSizes(GtkBuilder* builder);

}  // namespace forms
