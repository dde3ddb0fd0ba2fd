// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

#include <vector>

#include "forms/form_style.hpp"
#include "forms/text_style.hpp"

namespace forms {

// A form as its description designs it at 96 dpi: the places of its controls, their sizes, the
// fonts of its texts and its check boxes, recorded once, and laid out at any scale from that
// record, never from an earlier layout, so that a form laid out again looks exactly as if it had
// been laid out so at first.
class FormDesign {
public:
    FormDesign(GtkBuilder* builder, const TextStyles& texts, FormStyle& style);

    // Every place, size, font and check indicator grown or shrunk by `scale`; fonts given in
    // points, which grow with the desktop's resolution by themselves, by `pointScale` only. The
    // style rules go to the form's style, which the caller applies.
    void layOut(double scale, double pointScale) const;

private:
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

    const TextStyles& texts_;
    FormStyle& style_;
    std::vector<Place> places_;  // of the controls in GtkFixed containers
    std::vector<Size> sizes_;    // least sizes that the description gives
    std::vector<GtkWidget*> checkBoxes_;
};

// The indicator size the theme gives a check box, in pixels, which a form laid out at a scale
// scales. Declared for the tests, which check the scaled size against it.
int themeIndicatorSize(GdkScreen* screen);

}  // namespace forms
