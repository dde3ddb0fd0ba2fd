#pragma once

#include <gtk/gtk.h>

namespace forms {

// Two kinds of text in a form. A label's text, and a check box's caption beside its indicator,
// are drawn on the form's own background, so they take the form's colours. An entry's text and a
// button's caption are drawn on a face that the theme paints, light or dark, so they take the
// theme's text colour for that face, which the theme makes readable on it.
bool textLiesOnFormBackground(GtkWidget* control);

// Gives a text on the form's background its colour in every state in which it stands on that
// background: normal, and checked (a checked check box is drawn in the active state). While the
// pointer is over a check box the theme paints its own highlight behind it, with its own colours.
void setTextColour(GtkWidget* widget, const GdkColor& colour);

// Gives every text of the description that lies on the form's background and has no colour of
// its own the form's "font-color", when the form has one: the theme's text colour is chosen for
// the theme's background, not for the form's.
void applyFormFontColour(GtkBuilder* builder, GtkWindow* form);

}  // namespace forms
