/*
 * Turns each row of one builder table into a Pango font with an optional colour, then walks a
 * second table that pairs controls with those fonts and restyles each control. All fonts are
 * parsed before the first control is touched, so a faulty font row throws with no widget changed.
 * A fault in a later control row leaves the controls before it already restyled.
 */
#include "forms/font_table.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/builder_objects.hpp"
#include "forms/description_error.hpp"
#include "forms/description_table.hpp"
#include "forms/design_colours.hpp"
#include "forms/font_translation.hpp"

namespace forms {
namespace {

// These are column indexes, so their order must match the column types applyFonts() lists:
// kFontHeight is 2, the G_TYPE_INT column.
enum FontColumn { kFontKey, kFontName, kFontHeight, kFontStyle, kFontColour };
enum ControlFontColumn { kControl, kControlFont };

struct ControlFont {
    FontDescription description;
    std::optional<GdkColor> colour;
};

// The words of a style, separated by white space. (Not a string stream: its locale would be the
// only one the program sets up at start-up.)
std::vector<std::string_view> wordsOf(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    std::vector<std::string_view> words;
    // The words are views into the caller's text, which must outlive them. Empty or blank text
    // gives no words.
    for (std::size_t start = text.find_first_not_of(kSpace); start != std::string_view::npos;
         start = text.find_first_not_of(kSpace, start)) {
        // The last word has no space after it, so find_first_of returns npos; min turns that into
        // the end of the text.
        const std::size_t end = std::min(text.find_first_of(kSpace, start), text.size());
        words.push_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

StoredFont storedFont(const DescriptionTable& fonts, int row) {
    StoredFont font{fonts.text(row, kFontName), fonts.number(row, kFontHeight), false, false};
    const std::string style = fonts.text(row, kFontStyle);
    // An empty style leaves both flags false. "regular" clears nothing, so "bold regular" is still
    // bold.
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
        // No colour means that applyTo() leaves the text's colour alone.
        return std::nullopt;
    }
    GdkColor colour{};
    if (gdk_color_parse(text.c_str(), &colour) == FALSE) {
        throw DescriptionError("font " + fonts.text(row, kFontKey) + ": unknown colour \"" + text +
                               "\"");
    }
    return colour;
}

void applyTo(GtkWidget* control, const ControlFont& font) {
    gtk_widget_modify_font(control, font.description.get());
    // A button or check box shows its caption in a label of its own.
    if (GTK_IS_BIN(control) && gtk_bin_get_child(GTK_BIN(control)) != nullptr) {
        gtk_widget_modify_font(gtk_bin_get_child(GTK_BIN(control)), font.description.get());
    }
    // The colour goes to a text on the form's background only; on a face or indicator that the
    // theme paints, the theme's own colours are made for it.
    GtkWidget* text = textOnFormBackground(control);
    if (text != nullptr && font.colour) {
        setTextColour(text, *font.colour);
    }
}

}  // namespace

void applyFonts(GtkBuilder* builder) {
    const DescriptionTable fonts(
        builder, "Fonts", {G_TYPE_STRING, G_TYPE_STRING, G_TYPE_INT, G_TYPE_STRING, G_TYPE_STRING});
    const DescriptionTable controlFonts(builder, "ControlFonts", {G_TYPE_STRING, G_TYPE_STRING});

    std::map<std::string, ControlFont> byKey;
    for (int row = 0; row < fonts.rows(); ++row) {
        // When a key occurs twice, the later row replaces the earlier one.
        byKey[fonts.text(row, kFontKey)] =
            ControlFont{translateFont(storedFont(fonts, row)), fontColour(fonts, row)};
    }
    for (int row = 0; row < controlFonts.rows(); ++row) {
        const std::string control = controlFonts.text(row, kControl);
        GObject* object = G_OBJECT(controlNamed(builder, control, "ControlFonts"));
        const auto font = byKey.find(controlFonts.text(row, kControlFont));
        if (font == byKey.end()) {
            throw DescriptionError("ControlFonts: no font named \"" +
                                   controlFonts.text(row, kControlFont) + "\" for " + control);
        }
        // Rows apply in table order, so a control listed twice ends with the later font; if that
        // font has no colour, applyTo() does not undo a colour set before.
        applyTo(GTK_WIDGET(object), font->second);
    }
}

}  // namespace forms
