// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/font_translation.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string_view>
#include <vector>

#include "forms/description_error.hpp"

namespace forms {
namespace {

// An X logical font description has fourteen hyphens; its fields are numbered from 1 (the
// foundry) after the leading hyphen.
constexpr std::ptrdiff_t kXlfdHyphens = 14;
// The leading hyphen makes splitAtHyphens() return an empty field 0, so these field numbers serve
// directly as indexes. In "-misc-fixed-medium-r-normal--13-120-75-75-c-70-iso8859-1", field 2 is
// "fixed" and field 8 is "120".
constexpr std::size_t kFamilyField = 2;
constexpr std::size_t kWeightField = 3;
constexpr std::size_t kSlantField = 4;
constexpr std::size_t kSetWidthField = 5;
constexpr std::size_t kAddStyleField = 6;
constexpr std::size_t kPointSizeField = 8;
// translateFont() multiplies the tenths by PANGO_SCALE as an int; this limit keeps the product
// from overflowing.
constexpr int kMaxTenthsOfPoint = INT_MAX / PANGO_SCALE;

// What a font's name says about it.
struct NameParts {
    std::string family;              // empty: the toolkit's default family
    std::vector<std::string> words;  // weight, slant, width and style words Pango understands
    // Set when the name itself gives a weight, even "medium"; the stored bold flag is then
    // ignored.
    bool hasWeight = false;
    bool hasSlant = false;
    int tenthsOfPoint = 0;  // 0: the name gives no size
};

DescriptionError badFont(const std::string& name, const std::string& why) {
    return DescriptionError("font \"" + name + "\": " + why);
}

std::vector<std::string_view> splitAtHyphens(std::string_view name) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t hyphen = name.find('-', start);
        // After the last hyphen the count is larger than what is left, and substr cuts it to the
        // rest of the name. Two hyphens in a row give an empty field.
        fields.push_back(name.substr(start, hyphen - start));
        if (hyphen == std::string_view::npos) {
            return fields;
        }
        start = hyphen + 1;
    }
}

bool isWildcard(std::string_view field) {
    return field == "*";
}

// X writes the slant as a code; "r" (roman) is the upright default.
std::string slantWord(std::string_view code, const std::string& name) {
    if (code == "i") {
        return "Italic";
    }
    if (code == "o") {
        return "Oblique";
    }
    throw badFont(name, "unknown slant \"" + std::string(code) + "\"");
}

int tenthsOfPoint(std::string_view field, const std::string& name) {
    int tenths = 0;
    const char* last = field.data() + field.size();
    const auto [end, error] = std::from_chars(field.data(), last, tenths);
    // The whole field must be a positive number: "12a", "0" and an empty field all throw.
    if (error != std::errc{} || end != last || tenths <= 0 || tenths > kMaxTenthsOfPoint) {
        throw badFont(name, "point size \"" + std::string(field) + "\" is not a size");
    }
    return tenths;
}

NameParts partsOfXlfd(const std::string& name) {
    // The fields are indexed without a check, which relies on partsOf() having counted the
    // fourteen hyphens.
    const std::vector<std::string_view> fields = splitAtHyphens(name);
    NameParts parts;
    if (!isWildcard(fields[kFamilyField])) {
        parts.family = fields[kFamilyField];
    }
    const std::string_view weight = fields[kWeightField];
    if (!isWildcard(weight) && !weight.empty()) {
        parts.words.emplace_back(weight);
        parts.hasWeight = true;
    }
    const std::string_view slant = fields[kSlantField];
    // An "r" leaves hasSlant false, so a stored italic flag still makes such a font italic.
    if (!isWildcard(slant) && !slant.empty() && slant != "r") {
        parts.words.push_back(slantWord(slant, name));
        parts.hasSlant = true;
    }
    for (const std::size_t field : {kSetWidthField, kAddStyleField}) {
        if (!isWildcard(fields[field]) && !fields[field].empty()) {
            parts.words.emplace_back(fields[field]);
        }
    }
    if (!isWildcard(fields[kPointSizeField])) {
        parts.tenthsOfPoint = tenthsOfPoint(fields[kPointSizeField], name);
    }
    return parts;
}

NameParts partsOf(const std::string& name) {
    // A name with another number of hyphens is taken whole as a family, so "Sans-Serif" stays
    // intact.
    if (std::count(name.begin(), name.end(), '-') == kXlfdHyphens) {
        return partsOfXlfd(name);
    }
    return NameParts{name, {}, false, false, 0};
}

FontDescription parsePango(const std::string& text) {
    return FontDescription(pango_font_description_from_string(text.c_str()));
}

std::string familyOf(const FontDescription& description) {
    const char* family = pango_font_description_get_family(description.get());
    return family == nullptr ? std::string() : std::string(family);
}

// Pango reads style words after the comma that ends the family list, and takes a word it does
// not know for one more family; a family that changes therefore names an unknown word.
FontDescription describe(const NameParts& parts, const std::string& name) {
    std::string text = parts.family + ",";
    for (const std::string& word : parts.words) {
        text += " " + word;
    }
    FontDescription description = parsePango(text);
    // Both sides go through Pango, so a change it makes to the family's spelling when parsing is
    // not mistaken for an unknown word.
    if (familyOf(description) != familyOf(parsePango(parts.family + ","))) {
        for (const std::string& word : parts.words) {
            // Each word is tried alone behind a dummy family, to name the one at fault in the
            // error.
            if (familyOf(parsePango("x, " + word)) != "x") {
                throw badFont(name, "\"" + word + "\" is not a weight, slant, width or style");
            }
        }
        throw badFont(name, "does not parse");
    }
    // With the family field unset, the description leaves the choice of family to whatever it is
    // merged into.
    if (parts.family.empty()) {
        pango_font_description_unset_fields(description.get(), PANGO_FONT_MASK_FAMILY);
    }
    return description;
}

}  // namespace

// The name takes precedence over the stored fields: the flags only add a word where the name gave
// no weight or slant, and the height counts only when the name gave no size. With neither size the
// description has none, and the toolkit's applies.
FontDescription translateFont(const StoredFont& font) {
    NameParts parts = partsOf(font.name);
    if (font.bold && !parts.hasWeight) {
        parts.words.emplace_back("Bold");
    }
    if (font.italic && !parts.hasSlant) {
        parts.words.emplace_back("Italic");
    }
    FontDescription description = describe(parts, font.name);
    if (parts.tenthsOfPoint > 0) {
        // Tenths of a point become Pango units: 120 gives 120 * 1024 / 10 = 12288, which is 12
        // points.
        pango_font_description_set_size(
            description.get(),
            static_cast<int>(std::lround(parts.tenthsOfPoint * PANGO_SCALE / 10.0)));
    } else if (font.height != 0) {
        // An absolute size is in device units, so the resolution does not enlarge it: a height of
        // -16 gives 16384, 16 pixels. Converting to double first keeps abs() from overflowing on
        // the smallest int.
        pango_font_description_set_absolute_size(
            description.get(), std::abs(static_cast<double>(font.height)) * PANGO_SCALE);
    }
    return description;
}

}  // namespace forms
