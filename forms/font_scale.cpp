/*
 * Gives each widget in the design's list a scaled copy of its designed font. The design's own
 * descriptions are not changed, so a later call at another scale starts from the designed sizes
 * again and rounding does not add up.
 */
#include "forms/font_scale.hpp"

#include <cmath>

#include "forms/screen_scale.hpp"

namespace forms {
namespace {

FontDescription scaledFont(const PangoFontDescription* design, double scale, double pointScale) {
    FontDescription font(pango_font_description_copy(design));
    const gint size = pango_font_description_get_size(font.get());
    if (size <= 0) {
        return font;  // the toolkit's size, whatever it is
    }
    if (pango_font_description_get_size_is_absolute(font.get()) != FALSE) {
        // The division drops a fraction of a pixel before scaling: 13.5 pixels, held as 13824, are
        // scaled as 13.
        pango_font_description_set_absolute_size(
            font.get(), static_cast<double>(scaledPixels(size / PANGO_SCALE, scale)) * PANGO_SCALE);
    } else {
        // Points keep their fractions: 10 points, held as 10240, become 7680 at 0.75, which is 7.5
        // points.
        pango_font_description_set_size(font.get(),
                                        static_cast<gint>(std::lround(size * pointScale)));
    }
    return font;
}

}  // namespace

void scaleFonts(const FormDesign& design, double scale, double pointScale) {
    for (const FormDesign::Font& font : design.fonts) {
        gtk_widget_modify_font(font.widget, scaledFont(font.font.get(), scale, pointScale).get());
    }
}

}  // namespace forms
