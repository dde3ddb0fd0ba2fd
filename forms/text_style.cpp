// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/text_style.hpp"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/builder_objects.hpp"
#include "forms/description_error.hpp"
#include "forms/description_table.hpp"
#include "forms/font_translation.hpp"

namespace forms {
namespace {

enum FontColumn { kFontKey, kFontName, kFontHeight, kFontStyle, kFontColour };
enum ControlFontColumn { kControl, kControlFont };

struct ControlFont {
    FontDescription description;
    std::optional<GdkColor> colour;
};

// The colours that texts on the form's background take from their fonts, by text.
using FontColours = std::map<GtkWidget*, GdkColor>;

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

std::optional<GdkColor> fontColour(const DescriptionTable& fonts, int row) {
    const std::string text = fonts.text(row, kFontColour);
    if (text.empty() || text == "default") {
        return std::nullopt;
    }
    GdkColor colour{};
    if (gdk_color_parse(text.c_str(), &colour) == FALSE) {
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

// The widget that draws a control's text on the form's own background: a label itself, and a
// check box's caption; nullptr for every other text (text_style.hpp says why).
GtkWidget* textOnFormBackground(GtkWidget* control) {
    if (GTK_IS_TOGGLE_BUTTON(control)) {
        // Drawn as a check box (caption beside an indicator) or as a pushed-in button face.
        return gtk_toggle_button_get_mode(GTK_TOGGLE_BUTTON(control)) != FALSE
                   ? captionLabel(control)
                   : nullptr;
    }
    return GTK_IS_LABEL(control) && !insideButton(control) ? control : nullptr;
}

// In every state in which the text stands on the form's background: normal, and checked (a
// checked check box is drawn in the active state). While the pointer is over a check box the
// theme paints its own highlight behind it, with its own colours. The four colours go in as one
// change of the text's style, as gtk_widget_modify_fg() and _text() make each one: one restyle.
void setTextColour(GtkWidget* text, const GdkColor& colour) {
    GtkRcStyle* style = gtk_widget_get_modifier_style(text);
    for (const GtkStateType state : {GTK_STATE_NORMAL, GTK_STATE_ACTIVE}) {
        style->fg[state] = colour;
        style->text[state] = colour;
        style->color_flags[state] =
            static_cast<GtkRcFlags>(style->color_flags[state] | GTK_RC_FG | GTK_RC_TEXT);
    }
    gtk_widget_modify_style(text, style);
}

// Gives the controls their fonts; returns the colours of those fonts for the texts that take
// them.
FontColours applyFonts(GtkBuilder* builder) {
    const DescriptionTable fonts(
        builder, "Fonts", {G_TYPE_STRING, G_TYPE_STRING, G_TYPE_INT, G_TYPE_STRING, G_TYPE_STRING});
    const DescriptionTable controlFonts(builder, "ControlFonts", {G_TYPE_STRING, G_TYPE_STRING});

    std::map<std::string, ControlFont> byKey;
    for (int row = 0; row < fonts.rows(); ++row) {
        byKey[fonts.text(row, kFontKey)] =
            ControlFont{translateFont(storedFont(fonts, row)), fontColour(fonts, row)};
    }
    FontColours colours;
    for (int row = 0; row < controlFonts.rows(); ++row) {
        const std::string name = controlFonts.text(row, kControl);
        GtkWidget* control = controlNamed(builder, name, "ControlFonts");
        const auto font = byKey.find(controlFonts.text(row, kControlFont));
        if (font == byKey.end()) {
            throw DescriptionError("ControlFonts: no font named \"" +
                                   controlFonts.text(row, kControlFont) + "\" for " + name);
        }
        gtk_widget_modify_font(control, font->second.description.get());
        if (GtkWidget* caption = captionLabel(control)) {
            gtk_widget_modify_font(caption, font->second.description.get());
        }
        GtkWidget* text = textOnFormBackground(control);
        if (text != nullptr && font->second.colour) {
            colours[text] = *font->second.colour;
        }
    }
    return colours;
}

std::optional<GdkColor> formTextColour(GtkWindow* form) {
    GdkColor* colour = nullptr;
    g_object_get(form, "font-color", &colour, nullptr);
    if (colour == nullptr) {
        return std::nullopt;
    }
    const GdkColor copy = *colour;
    gdk_color_free(colour);
    return copy;
}

}  // namespace

void applyFontsAndColours(GtkBuilder* builder, GtkWindow* form) {
    const FontColours fontColours = applyFonts(builder);
    const std::optional<GdkColor> formColour = formTextColour(form);
    // A text on the form's background: its font's colour first, then the form's.
    forEachWidget(builder, [&fontColours, &formColour](GtkWidget* control) {
        GtkWidget* text = textOnFormBackground(control);
        if (text == nullptr) {
            return;
        }
        const auto own = fontColours.find(text);
        if (own != fontColours.end()) {
            setTextColour(text, own->second);
        } else if (formColour) {
            setTextColour(text, *formColour);
        }
    });
}

}  // namespace forms
