#pragma once

#include <gtk/gtk.h>

#include <vector>

#include "forms/font_translation.hpp"

namespace forms {

// The controls of a form as its description builds them: the places, sizes and fonts they are
// designed with at 96 dpi. Fitting the form to a screen (screen_fit.hpp) scales these, never what
// an earlier fit made of them, so a form fitted again at another scale looks exactly as if it had
// started there.
struct FormDesign {
    struct Place {
        GtkFixed* fixed;
        GtkWidget* child;
        int x;
        int y;
    };
    struct Size {
        GtkWidget* widget;
        int width;  // -1: as wide as its content needs, which follows the fonts by itself
        int height;
    };
    struct Font {
        GtkWidget* widget;
        FontDescription font;
    };

    std::vector<Place> places;     // of the controls in GtkFixed containers
    std::vector<Size> sizes;       // sizes that a control keeps whatever its content
    std::vector<Size> leastSizes;  // of buttons and check boxes (least_size.hpp)
    std::vector<Font> fonts;       // the fonts given to the controls and their captions
    std::vector<GtkWidget*> checkBoxes;
};

// Records the design of the controls of a form built from its description: with its fonts
// applied, its buttons' sizes turned into least sizes (least_size.hpp), and nothing scaled yet.
FormDesign recordDesign(GtkBuilder* builder);

}  // namespace forms
