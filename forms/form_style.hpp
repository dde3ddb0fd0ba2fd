// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

#include <map>
#include <string>
#include <string_view>

namespace forms {

// A form's own style sheet: the fonts and colours of its texts, its background, the least sizes
// of its controls and the size of its check indicators, as CSS rules for the toolkit's style
// engine. It outranks the theme's rules (the application's priority) and yields to the user's own
// gtk.css. Rules name a form's controls by their ids in the description, which loading a form
// gives them as widget names (nameWidgetsByIds, builder_objects.hpp), under the form's own:
// "#Form1 #Label3".
//
// Each concern of the form (text_style, least_size, form_design) sets its rules under a name of
// its own; setting them again replaces them. The sheet is read anew only by apply(), once for all
// concerns that changed.
class FormStyle {
public:
    explicit FormStyle(GtkWindow* form);
    ~FormStyle();
    FormStyle(const FormStyle&) = delete;
    FormStyle& operator=(const FormStyle&) = delete;

    void setRules(std::string_view concern, std::string rules);
    void apply();

    // The selector of a control of the form, and of the label in which a button or check box
    // shows its caption.
    std::string selectorOf(GtkWidget* control) const;
    std::string captionSelectorOf(GtkWidget* control) const;

    GdkScreen* screen() const { return screen_; }

    // The whole sheet with every concern's rules as they stand.
    std::string text() const;

private:
    GtkCssProvider* provider_;
    GdkScreen* screen_;
    std::string formSelector_;
    std::map<std::string, std::string, std::less<>> rules_;
    bool changed_ = true;
};

// A Pango font as CSS declarations: family, size (in px where the font's size is absolute, in pt
// otherwise, which the toolkit scales with the desktop's resolution), weight, style, stretch and
// variant. A font without a family or size leaves them to the theme.
std::string cssFont(const PangoFontDescription* font);

// A colour as CSS.
std::string cssColour(const GdkRGBA& colour);

}  // namespace forms
