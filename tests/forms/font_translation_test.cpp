// SPDX-License-Identifier: GPL-3.0-or-later
// Stored fonts to Pango fonts; needs no display.
#include "forms/font_translation.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "forms/description_error.hpp"

namespace {

using forms::StoredFont;

// Checks how a stored font, made of a name, a height and two style flags, becomes a Pango font
// description. Most cases compare Pango's own text form of the result, which this helper produces;
// the others look at single fields or at the error thrown for a name that does not parse.
std::string pangoText(const StoredFont& font) {
    const forms::FontDescription description = forms::translateFont(font);
    gchar* text = pango_font_description_to_string(description.get());
    // Copied first, because Pango hands over a string that the caller must free.
    std::string result(text);
    g_free(text);
    return result;
}

// The text lists family, style words and size; "px" marks a size in pixels, and a bare number is
// in points.
struct Case {
    StoredFont font;
    const char* pango;
};

// A point size in the name counts in tenths, so 260 gives 26 points. Without one the height gives
// pixels: -27 becomes 27px.
TEST(FontTranslation, TheWindowsSevenFonts) {
    const Case cases[] = {
        {{"-monotype-andale sans-*-*-*-*-*-260-*-*-*-*-microsoft-cp1252", 26, true, true},
         "andale sans Bold Italic 26"},
        {{"Calibri", -27, true, false}, "Calibri Bold 27px"},
        {{"Calibri", -16, false, false}, "Calibri 16px"},
        {{"Calibri", -16, true, true}, "Calibri Bold Italic 16px"},
        {{"-monotype-arial-medium-r-normal-*-*-*-*-*-*-*-microsoft-cp1252", -24, false, false},
         "arial Medium 24px"},
        {{"Sans", -24, false, false}, "Sans 24px"},
        {{"-monotype-arial-medium-r-normal-*-*-200-*-*-*-*-microsoft-cp1252", 20, false, false},
         "arial Medium 20"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pangoText(c.font), c.pango) << c.font.name;
    }
}

// The name's point size also wins over the height: 105 gives 10.5 points although the height is 9.
TEST(FontTranslation, NameRules) {
    const Case cases[] = {
        // The sign of the height does not matter; 0 leaves the size to the toolkit.
        {{"Calibri", 16, false, false}, "Calibri 16px"},
        {{"Calibri", 0, false, false}, "Calibri"},
        // The name's own weight and slant win over the style; "r" is no slant.
        {{"-x-arial-light-i-*-*-*-120-*-*-*-*-*-*", 9, true, true}, "arial Light Italic 12"},
        {{"-x-arial-*-r-*-*-*-120-*-*-*-*-*-*", 9, true, true}, "arial Bold Italic 12"},
        {{"-x-arial-bold-o-*-*-*-120-*-*-*-*-*-*", 9, false, false}, "arial Bold Oblique 12"},
        // Width words; tenths of a point.
        {{"-x-arial-*-*-condensed-*-*-105-*-*-*-*-*-*", 9, false, false}, "arial Condensed 10.5"},
        // Pixel size, resolutions, spacing, width and charset play no part.
        {{"-foundry-Sans-*-*-*-*-99-*-300-300-m-50-iso10646-1", -13, false, false}, "Sans 13px"},
        // Not fourteen hyphens: the whole name is the family.
        {{"-monotype-arial-medium-r-normal", -12, false, false},
         "-monotype-arial-medium-r-normal 12px"},
        {{"DejaVu Sans-Mono", -12, false, true}, "DejaVu Sans-Mono Italic 12px"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pangoText(c.font), c.pango) << c.font.name;
    }
}

TEST(FontTranslation, WildcardFamilyLeavesTheFamilyToTheToolkit) {
    const forms::FontDescription description =
        forms::translateFont({"-x-*-bold-*-*-*-*-100-*-*-*-*-*-*", 0, false, false});
    // An unset family differs from an empty one: the mask bit must be clear for the toolkit's
    // family to apply when descriptions are merged.
    EXPECT_EQ(pango_font_description_get_set_fields(description.get()) & PANGO_FONT_MASK_FAMILY, 0);
    // The rest of the name still counts when its family is a wildcard.
    EXPECT_EQ(pango_font_description_get_weight(description.get()), PANGO_WEIGHT_BOLD);
}

// Each name has the full number of hyphens, so it is read field by field and not taken whole as a
// family. Two hyphens in a row make an empty field, which is not the same as "*" and is refused as
// a size.
TEST(FontTranslation, NamesThatDoNotParse) {
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"-x-arial-heavyish-r-*-*-*-120-*-*-*-*-*-*", "\"heavyish\" is not a weight"},
        {"-x-arial-*-ri-*-*-*-120-*-*-*-*-*-*", "unknown slant \"ri\""},
        {"-x-arial-*-*-narrowish-*-*-120-*-*-*-*-*-*", "\"narrowish\" is not"},
        {"-x-arial-*-*-*-sans-*-120-*-*-*-*-*-*", "\"sans\" is not"},
        {"-x-arial-*-*-*-*-*-12pt-*-*-*-*-*-*", "point size \"12pt\" is not a size"},
        {"-x-arial-*-*-*-*-*--*-*-*-*-*-*", "point size \"\" is not a size"},
        {"-x-arial-*-*-*-*-*-0-*-*-*-*-*-*", "point size \"0\" is not a size"},
        {"-x-arial-*-*-*-*-*-99999999999-*-*-*-*-*-*", "is not a size"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            forms::translateFont({c.name, 12, false, false});
            // Reached only when nothing was thrown; it records the failure and lets the remaining
            // names run.
            ADD_FAILURE() << "parsed";
        } catch (const forms::DescriptionError& error) {
            // The reason is matched as a part of the message, so some cases give only its
            // beginning or end.
            EXPECT_THAT(error.what(), ::testing::HasSubstr(c.reason));
            // The message must open with the whole font name, which tells the reader which stored
            // font is at fault.
            EXPECT_THAT(error.what(), ::testing::StartsWith(std::string("font \"") + c.name));
        }
    }
}

}  // namespace
