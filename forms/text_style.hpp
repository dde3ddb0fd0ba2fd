// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

namespace forms {

// Applies a description's fonts and the colours of its texts.
//
// Fonts: every control listed in the description's "ControlFonts" table (control, font) gets the
// font of that name in its "Fonts" table (font, name, height, style, colour), and so does the
// caption of a button or check box. The style holds the words "bold", "italic" or "regular"; the
// colour is "default" or a colour such as "#800000". The sizes are the design's, at 96 dpi;
// fitting the form to its screen scales them (screen_fit.hpp).
//
// Colours: a text drawn on the form's own background takes its font's colour where the font has
// one, otherwise the form's "font-color" where the form has one (the theme's text colour is
// chosen for the theme's background, not for the form's), otherwise the theme's. Such texts are
// labels and a check box's caption. Every other text keeps the theme's colours: an entry's text
// and a button's caption are drawn on a face that the theme paints, light or dark. So does a
// check box's indicator: the theme draws its mark on a box of the theme's own colour, from which
// the form's text colour need not stand out (black on the box of a dark theme).
//
// Throws DescriptionError for an unknown control or font, or a font or colour that does not parse.
void applyFontsAndColours(GtkBuilder* builder, GtkWindow* form);

}  // namespace forms
