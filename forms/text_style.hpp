// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

#include <optional>
#include <string>
#include <vector>

#include "forms/font_translation.hpp"
#include "forms/form_style.hpp"

namespace forms {

// A description's fonts, the colours of its texts and the form's background, as style rules
// (form_style.hpp).
//
// Fonts: every control listed in the description's "ControlFonts" table (control, font) gets the
// font of that name in its "Fonts" table (font, name, height, style, colour), and so does the
// caption of a button or check box. The style holds the words "bold", "italic" or "regular"; the
// colour is "default" or a colour such as "#800000". The sizes are the design's, at 96 dpi;
// fitting the form to its screen asks for them at a scale (screen_fit.hpp).
//
// Colours: the form's background is its "color". A text drawn on that background takes its
// font's colour where the font has one, otherwise the form's "font-color" where the form has one
// (the theme's text colour is chosen for the theme's background, not for the form's), otherwise
// the theme's. Such texts are labels and a check box's caption. Every other text keeps the
// theme's colours: an entry's text and a button's caption are drawn on a face that the theme
// paints, light or dark. So does a check box's indicator: the theme draws its mark on a box of
// the theme's own colour, from which the form's text colour need not stand out (black on the box
// of a dark theme).
class TextStyles {
public:
    // Reads the tables. Throws DescriptionError for an unknown control or font, or a font or
    // colour that does not parse.
    TextStyles(GtkBuilder* builder, GtkWindow* form, const FormStyle& style);

    // The rules with the fonts at a scale: a size in pixels multiplied by `scale`, to a whole
    // pixel; a size in points, which grows with the desktop's resolution by itself, multiplied
    // only by `pointScale` (the part of the scale that the resolution does not give).
    std::string rules(double scale, double pointScale) const;

private:
    struct Font {
        std::string selector;
        FontDescription font;
    };
    std::vector<Font> fonts_;
    std::string colourRules_;  // the background and the texts' colours, whatever the scale
};

}  // namespace forms
