// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/form_style.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "forms/description_error.hpp"

namespace forms {
namespace {

// Numbers in CSS are written without the locale: a German desktop's decimal comma is no CSS.
std::string cssNumber(double value) {
    // A value whose text doesn't fit the 32 characters gives an empty string: on an error the
    // range ends where it starts.
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, 3);
    std::string text(buffer.data(), error == std::errc() ? end : buffer.data());
    // Trailing zeros go, then a point left bare: "10.500" gives "10.5", and "12.000" gives "12."
    // and then "12". Without the test for a point, an empty text would reach back().
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text;
}

// A family name as a CSS string: quotes and backslashes escaped, line breaks left out.
std::string cssString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        // The backslash goes in before the character itself, so a quote within the name can't end
        // the string early: A"B becomes "A\"B".
        if (c == '"' || c == '\\') {
            quoted += '\\';
        } else if (c == '\n' || c == '\r' || c == '\f') {
            continue;
        }
        quoted += c;
    }
    return quoted + '"';
}

// The toolkit's CSS knows weights in hundreds.
int cssWeight(PangoWeight weight) {
    // Rounded to the nearest hundred, then kept within 100 to 900: 380 gives 4 and so 400, while
    // 1000 gives 10, is held at 9 and comes out as 900.
    const long hundreds = std::lround(static_cast<double>(weight) / 100.0);
    return static_cast<int>(std::clamp(hundreds, 1L, 9L) * 100);
}

const char* cssStyle(PangoStyle style) {
    switch (style) {
        case PANGO_STYLE_OBLIQUE:
            return "oblique";
        case PANGO_STYLE_ITALIC:
            return "italic";
        default:
            return "normal";
    }
}

const char* cssStretch(PangoStretch stretch) {
    // In the order of Pango's enumeration, which counts from ultra-condensed at 0, so that the
    // value serves as the index. Reordering the names would change every font's stretch.
    static constexpr std::array<const char*, 9> kStretches{
        "ultra-condensed", "extra-condensed", "condensed",      "semi-condensed", "normal",
        "semi-expanded",   "expanded",        "extra-expanded", "ultra-expanded"};
    // The conversion to an unsigned type makes a negative value huge, so the one comparison below
    // catches values out of range at both ends and gives "normal".
    const auto index = static_cast<std::size_t>(stretch);
    return index < kStretches.size() ? kStretches[index] : "normal";
}

// An id may name a control in CSS only where it is a plain identifier.
bool isIdentifier(std::string_view id) {
    // The empty id is refused by itself, since all_of holds for an empty range. The ASCII test
    // doesn't depend on the locale, so accented letters are refused everywhere.
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return g_ascii_isalnum(c) || c == '_' || c == '-';
    });
}

// Throws rather than write a selector that the id would break: a space or a dot in it would change
// what the rule matches, or spoil the whole sheet.
std::string idSelector(GtkWidget* widget) {
    const gchar* name = gtk_widget_get_name(widget);
    if (name == nullptr || !isIdentifier(name)) {
        throw DescriptionError(std::string("no style for a control named \"") +
                               (name == nullptr ? "" : name) + "\"");
    }
    return std::string("#") + name;
}

}  // namespace

// The form must have its widget name by now, for its selector is taken once, here. The provider
// serves the whole screen, other windows included; only the form's selector in front of each rule
// keeps the rules to this form.
FormStyle::FormStyle(GtkWindow* form)
    : provider_(gtk_css_provider_new()),
      screen_(gtk_widget_get_screen(GTK_WIDGET(form))),
      formSelector_(idSelector(GTK_WIDGET(form))) {
    gtk_style_context_add_provider_for_screen(screen_, GTK_STYLE_PROVIDER(provider_),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

FormStyle::~FormStyle() {
    // The screen holds a reference of its own to the provider, so giving up ours alone would leave
    // the rules in force after the form is gone.
    gtk_style_context_remove_provider_for_screen(screen_, GTK_STYLE_PROVIDER(provider_));
    g_object_unref(provider_);
}

void FormStyle::setRules(std::string_view concern, std::string rules) {
    const auto found = rules_.find(concern);
    if (found != rules_.end()) {
        // Unchanged rules don't mark the sheet as changed, so that the next apply() doesn't make
        // the toolkit parse the sheet and restyle the windows for nothing.
        if (found->second == rules) {
            return;
        }
        found->second = std::move(rules);
    } else {
        rules_.emplace(std::string(concern), std::move(rules));
    }
    changed_ = true;
}

void FormStyle::apply() {
    if (!changed_) {
        return;
    }
    // Loading replaces all that the provider held, so the sheet has to carry the rules of every
    // concern, not just of those that changed.
    const std::string sheet = text();
    GError* error = nullptr;
    gtk_css_provider_load_from_data(provider_, sheet.data(), static_cast<gssize>(sheet.size()),
                                    &error);
    if (error != nullptr) {
        // Copied first, because clearing the error frees its message. The throw leaves changed_
        // set, so a later apply() tries again.
        const std::string message = error->message;
        g_clear_error(&error);
        throw DescriptionError("form style: " + message);
    }
    changed_ = false;
}

std::string FormStyle::selectorOf(GtkWidget* control) const {
    // A window is named by the form's selector alone; another control is sought beneath it, so
    // that an id used in two forms doesn't mix up their styles.
    return GTK_IS_WINDOW(control) ? formSelector_ : formSelector_ + " " + idSelector(control);
}

std::string FormStyle::captionSelectorOf(GtkWidget* control) const {
    return selectorOf(control) + " label";
}

std::string FormStyle::text() const {
    std::string sheet;
    // The map gives the concerns in the order of their names, not in the order they were set.
    // Where two rules weigh the same in CSS, the later one wins, so renaming a concern can change
    // the result.
    for (const auto& [concern, rules] : rules_) {
        sheet += "/* " + concern + " */\n" + rules;
    }
    return sheet;
}

std::string cssFont(const PangoFontDescription* font) {
    std::string css;
    // Only the fields that the font sets are written. The getters give defaults for the others,
    // which would override the theme if written out.
    const PangoFontMask set = pango_font_description_get_set_fields(font);
    if ((set & PANGO_FONT_MASK_FAMILY) != 0) {
        css += "font-family: " + cssString(pango_font_description_get_family(font)) + "; ";
    }
    const gint size = pango_font_description_get_size(font);
    if ((set & PANGO_FONT_MASK_SIZE) != 0 && size > 0) {
        const bool pixels = pango_font_description_get_size_is_absolute(font) != FALSE;
        // Pango counts sizes in units of 1/1024: 10752 gives 10.5, written as "10.5pt", or as
        // "10.5px" for an absolute size.
        css += "font-size: " + cssNumber(static_cast<double>(size) / PANGO_SCALE) +
               (pixels ? "px" : "pt") + "; ";
    }
    if ((set & PANGO_FONT_MASK_WEIGHT) != 0) {
        css +=
            "font-weight: " + std::to_string(cssWeight(pango_font_description_get_weight(font))) +
            "; ";
    }
    if ((set & PANGO_FONT_MASK_STYLE) != 0) {
        css +=
            std::string("font-style: ") + cssStyle(pango_font_description_get_style(font)) + "; ";
    }
    if ((set & PANGO_FONT_MASK_STRETCH) != 0) {
        css += std::string("font-stretch: ") +
               cssStretch(pango_font_description_get_stretch(font)) + "; ";
    }
    if ((set & PANGO_FONT_MASK_VARIANT) != 0) {
        css += std::string("font-variant: ") +
               (pango_font_description_get_variant(font) == PANGO_VARIANT_SMALL_CAPS ? "small-caps"
                                                                                     : "normal") +
               "; ";
    }
    return css;
}

std::string cssColour(const GdkRGBA& colour) {
    gchar* text = gdk_rgba_to_string(&colour);
    // Copied before the toolkit's string is freed. An opaque #a6caf0 comes out as
    // "rgb(166,202,240)".
    std::string css(text);
    g_free(text);
    return css;
}

}  // namespace forms
