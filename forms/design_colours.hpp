#pragma once

#include <gtk/gtk.h>

namespace forms {

// The widget that draws a control's text on the form's own background, where it takes the form's
// colours: a label itself, and a check box's caption, a label of its own beside the indicator.
// nullptr for every other text: an entry's text and a button's caption are drawn on a face that
// the theme paints, light or dark, so they take the theme's text colour for that face. A check
// box's indicator keeps the theme's colours as well: the theme draws its mark on a box of the
// theme's own colour, from which the form's text colour need not stand out (black on the box of a
// dark theme).
GtkWidget* textOnFormBackground(GtkWidget* control);

// Gives a text on the form's background its colour in every state in which it stands on that
// background: normal, and checked (a checked check box is drawn in the active state). While the
// pointer is over a check box the theme paints its own highlight behind it, with its own colours.
void setTextColour(GtkWidget* widget, const GdkColor& colour);

// Gives every text of the description that lies on the form's background and has no colour of
// its own the form's "font-color", when the form has one: the theme's text colour is chosen for
// the theme's background, not for the form's.
void applyFormFontColour(GtkBuilder* builder, GtkWindow* form);

}  // namespace forms
