// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/text_style.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

#include "forms/builder_objects.hpp"
#include "forms/description_error.hpp"
#include "forms/description_table.hpp"
#include "forms/window_fit.hpp"

namespace forms {
namespace {

enum FontColumn { kFontKey, kFontName, kFontHeight, kFontStyle, kFontColour };
enum ControlFontColumn { kControl, kControlFont };

struct TableFont {
    FontDescription description;
    std::optional<GdkRGBA> colour;
};

// The words of a style, separated by white space. (Not a string stream: its locale would be the
// only one the program sets up at start-up.)
std::vector<std::string_view> wordsOf(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    std::vector<std::string_view> words;
    for (std::size_t start = text.find_first_not_of(kSpace); start != std::string_view::npos;
         start = text.find_first_not_of(kSpace, start)) {
        const std::size_t end = std::min(text.find_first_of(kSpace, start), text.size());
        words.push_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

StoredFont storedFont(const DescriptionTable& fonts, int row) {
    StoredFont font{fonts.text(row, kFontName), fonts.number(row, kFontHeight), false, false};
    const std::string style = fonts.text(row, kFontStyle);
    for (const std::string_view word : wordsOf(style)) {
        if (word == "bold") {
            font.bold = true;
        } else if (word == "italic") {
            font.italic = true;
        } else if (word != "regular") {
            throw DescriptionError("font " + fonts.text(row, kFontKey) + ": unknown style \"" +
                                   std::string(word) + "\"");
        }
    }
    return font;
}

std::optional<GdkRGBA> fontColour(const DescriptionTable& fonts, int row) {
    const std::string text = fonts.text(row, kFontColour);
    if (text.empty() || text == "default") {
        return std::nullopt;
    }
    GdkRGBA colour{};
    if (gdk_rgba_parse(&colour, text.c_str()) == FALSE) {
        throw DescriptionError("font " + fonts.text(row, kFontKey) + ": unknown colour \"" + text +
                               "\"");
    }
    return colour;
}

bool insideButton(GtkWidget* widget) {
    for (GtkWidget* parent = gtk_widget_get_parent(widget); parent != nullptr;
         parent = gtk_widget_get_parent(parent)) {
        if (GTK_IS_BUTTON(parent)) {
            return true;
        }
    }
    return false;
}

// The selector of the text that a control draws on the form's own background: a label itself,
// and a check box's caption; nothing for every other text (text_style.hpp says why).
std::optional<std::string> textOnFormBackground(GtkWidget* control, const FormStyle& style) {
    if (GTK_IS_TOGGLE_BUTTON(control)) {
        // Drawn as a check box (caption beside an indicator) or as a pushed-in button face.
        if (gtk_toggle_button_get_mode(GTK_TOGGLE_BUTTON(control)) != FALSE &&
            captionLabel(control) != nullptr) {
            return style.captionSelectorOf(control);
        }
        return std::nullopt;
    }
    if (GTK_IS_LABEL(control) && !insideButton(control)) {
        return style.selectorOf(control);
    }
    return std::nullopt;
}

// An entry's face as the theme paints it in its own windows may let their background show
// through, which on a form of its own colour is the form's: a light text, under a dark theme, on
// a light form. An entry shows its text on the theme's base colour instead, the face that themes
// give editable text, in the theme's text colour; both are the theme's named colours, which
// follow a change of theme by themselves.
std::string entryFaceRule(GtkWidget* control, const FormStyle& style) {
    if (!GTK_IS_ENTRY(control)) {
        return {};
    }
    return style.selectorOf(control) +
           " { background-color: @theme_base_color; color: @theme_text_color; }\n";
}

std::optional<GdkRGBA> formColour(GtkWindow* form, const char* property) {
    GdkRGBA* colour = nullptr;
    g_object_get(form, property, &colour, nullptr);
    if (colour == nullptr) {
        return std::nullopt;
    }
    const GdkRGBA copy = *colour;
    gdk_rgba_free(colour);
    return copy;
}

std::string colourRule(const std::string& selector, const GdkRGBA& colour) {
    return selector + " { color: " + cssColour(colour) + "; }\n";
}

// A size in pixels is multiplied by `scale`, to a whole pixel; a size in points only by
// `pointScale`.
FontDescription scaledFont(const PangoFontDescription* design, double scale, double pointScale) {
    FontDescription font(pango_font_description_copy(design));
    const gint size = pango_font_description_get_size(font.get());
    if (size <= 0) {
        return font;  // the toolkit's size, whatever it is
    }
    if (pango_font_description_get_size_is_absolute(font.get()) != FALSE) {
        pango_font_description_set_absolute_size(
            font.get(), static_cast<double>(scaledPixels(size / PANGO_SCALE, scale)) * PANGO_SCALE);
    } else {
        pango_font_description_set_size(font.get(),
                                        static_cast<gint>(std::lround(size * pointScale)));
    }
    return font;
}

}  // namespace

TextStyles::TextStyles(GtkBuilder* builder, GtkWindow* form, const FormStyle& style) {
    const DescriptionTable fonts(
        builder, "Fonts", {G_TYPE_STRING, G_TYPE_STRING, G_TYPE_INT, G_TYPE_STRING, G_TYPE_STRING});
    const DescriptionTable controlFonts(builder, "ControlFonts", {G_TYPE_STRING, G_TYPE_STRING});

    std::map<std::string, TableFont> byKey;
    for (int row = 0; row < fonts.rows(); ++row) {
        byKey[fonts.text(row, kFontKey)] =
            TableFont{translateFont(storedFont(fonts, row)), fontColour(fonts, row)};
    }
    // A text on the form's background: its font's colour first, then the form's.
    std::map<std::string, GdkRGBA> ownColours;
    for (int row = 0; row < controlFonts.rows(); ++row) {
        const std::string name = controlFonts.text(row, kControl);
        GtkWidget* control = controlNamed(builder, name, "ControlFonts");
        const auto font = byKey.find(controlFonts.text(row, kControlFont));
        if (font == byKey.end()) {
            throw DescriptionError("ControlFonts: no font named \"" +
                                   controlFonts.text(row, kControlFont) + "\" for " + name);
        }
        const PangoFontDescription* description = font->second.description.get();
        fonts_.push_back(
            {style.selectorOf(control), FontDescription(pango_font_description_copy(description))});
        if (captionLabel(control) != nullptr) {
            fonts_.push_back({style.captionSelectorOf(control),
                              FontDescription(pango_font_description_copy(description))});
        }
        const std::optional<std::string> text = textOnFormBackground(control, style);
        if (text && font->second.colour) {
            ownColours[*text] = *font->second.colour;
        }
    }
    const std::optional<GdkRGBA> background = formColour(form, "color");
    if (background) {
        colourRules_ += style.selectorOf(GTK_WIDGET(form)) +
                        " { background-color: " + cssColour(*background) +
                        "; background-image: none; }\n";
    }
    const std::optional<GdkRGBA> textColour = formColour(form, "font-color");
    forEachWidget(builder, [&](GtkWidget* control) {
        if (background) {
            colourRules_ += entryFaceRule(control, style);
        }
        const std::optional<std::string> text = textOnFormBackground(control, style);
        if (!text) {
            return;
        }
        const auto own = ownColours.find(*text);
        if (own != ownColours.end()) {
            colourRules_ += colourRule(*text, own->second);
        } else if (textColour) {
            colourRules_ += colourRule(*text, *textColour);
        }
    });
}

std::string TextStyles::rules(double scale, double pointScale) const {
    std::string rules = colourRules_;
    for (const Font& font : fonts_) {
        const FontDescription scaled = scaledFont(font.font.get(), scale, pointScale);
        rules += font.selector + " { " + cssFont(scaled.get()) + "}\n";
    }
    return rules;
}

}  // namespace forms
