#pragma once

#include <gtk/gtk.h>

namespace forms {

// Gives every control listed in the description's "ControlFonts" table (control, font) the font
// of that name in its "Fonts" table (font, name, height, style, colour). The style holds the
// words "bold", "italic" or "regular"; the colour is "default" or a colour such as "#800000".
// The sizes are the design's, at 96 dpi; fitting the form to its screen scales them
// (screen_fit.hpp). The colour goes only to texts drawn on the form's background
// (design_colours.hpp).
// Throws DescriptionError for an unknown control or font, or a font that does not parse.
void applyFonts(GtkBuilder* builder);

}  // namespace forms
