// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/gui/random/random_texts.hpp"

#include <array>
#include <cctype>
#include <cstdio>

namespace randomrun {
namespace {

// Both bounds are inclusive and low must not exceed high. The distribution is made afresh for each
// draw, so what carries over between draws is the generator alone: adding, dropping or reordering
// a draw changes the texts that follow for the same seed. How draws map to values is up to the
// standard library, so a seed repeats a run only with the same one.
int uniform(Random& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

bool chance(Random& random, double probability) {
    return std::bernoulli_distribution(probability)(random);
}

template <std::size_t N>
const char* pick(Random& random, const std::array<const char*, N>& items) {
    // uniform includes its upper bound, hence N - 1. N must be at least 1.
    return items[static_cast<std::size_t>(uniform(random, 0, static_cast<int>(N) - 1))];
}

// Appends c as UTF-8, one to four bytes by its size: the lead byte takes the top bits and each
// further byte six more. U+0E01 becomes E0 B8 81. The caller must not pass a surrogate or a value
// above 0x10FFFF, as the result would not be valid UTF-8.
void appendCodePoint(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Both ends belong to the range. No range may touch the surrogates 0xD800 to 0xDFFF, because
// appendCodePoint encodes whatever is drawn.
struct CodeRange {
    char32_t first;
    char32_t last;
};

// Scripts that shape, join, run right to left or combine, their digits, and the characters that
// look like blanks or points but are not ASCII.
constexpr std::array<CodeRange, 18> kScripts{{
    {0x00A0, 0x00FF},    // Latin-1: no-break space, umlauts, degree sign
    {0x0300, 0x036F},    // combining marks
    {0x0370, 0x03FF},    // Greek
    {0x0400, 0x04FF},    // Cyrillic
    {0x0590, 0x05FF},    // Hebrew
    {0x0600, 0x06FF},    // Arabic, Arabic-Indic digits
    {0x0900, 0x097F},    // Devanagari
    {0x0E00, 0x0E7F},    // Thai
    {0x2000, 0x206F},    // general punctuation: zero-width joiner, direction marks, U+2028
    {0x2070, 0x209F},    // superscript and subscript digits
    {0x3040, 0x30FF},    // Hiragana, Katakana
    {0x4E00, 0x9FFF},    // CJK ideographs
    {0xAC00, 0xD7A3},    // Hangul
    {0xFE70, 0xFEFF},    // Arabic presentation forms, byte-order mark
    {0xFF00, 0xFFEF},    // full-width digits and signs
    {0x1D7CE, 0x1D7FF},  // mathematical digits
    {0x1F300, 0x1F64F},  // emoji
    {0x0080, 0x009F},    // C1 control characters
}};

// Draws the range first and the character second, so the 48 code points of 0x2070 to 0x209F come
// up as often as the 20,992 ideographs. Unassigned code points within a range can come up too.
char32_t scriptCharacter(Random& random) {
    const CodeRange range = kScripts[static_cast<std::size_t>(
        uniform(random, 0, static_cast<int>(kScripts.size()) - 1))];
    return static_cast<char32_t>(
        uniform(random, static_cast<int>(range.first), static_cast<int>(range.last)));
}

char controlCharacter(Random& random) {
    // 1 to 31 are the control characters and 32 is the blank; 0 is turned into DEL, since a NUL
    // would end the text early wherever it is read as a C string.
    const int c = uniform(random, 0, 32);
    return static_cast<char>(c == 0 ? 0x7F : c);  // never NUL
}

// Leading zeros are possible, and a count of 0 gives an empty text.
std::string digits(Random& random, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += static_cast<char>('0' + uniform(random, 0, 9));
    }
    return text;
}

std::string asciiJunk(Random& random) {
    static constexpr std::array<const char*, 14> kJunk{"abc", "5 %", "1,2,3", "1.234,5", "infinity",
                                                       "1e",  "-",   "--5",   "0x1A",    "1_000",
                                                       "  ",  "+-1", "1e5.5", "Inf5"};
    if (chance(random, 0.4)) {
        return pick(random, kJunk);
    }
    std::string text;
    const int length = uniform(random, 1, 12);
    for (int i = 0; i < length; ++i) {
        // Printable ASCII from the blank to the tilde, so by chance this can be a readable number
        // as well.
        text += static_cast<char>(uniform(random, 0x20, 0x7E));
    }
    return text;
}

std::string scriptText(Random& random) {
    std::string text;
    const int length = uniform(random, 1, 20);
    for (int i = 0; i < length; ++i) {
        // About one character in five is an ASCII digit, so that digits stand amid the foreign
        // characters.
        if (chance(random, 0.2)) {
            text += static_cast<char>('0' + uniform(random, 0, 9));
        } else {
            appendCodePoint(text, scriptCharacter(random));
        }
    }
    return text;
}

// Control characters before, inside or after a number: at the ends they are trimmed, inside
// they spoil it.
std::string withControls(Random& random) {
    std::string text = numberText(random);
    const int count = uniform(random, 1, 3);
    for (int i = 0; i < count; ++i) {
        // The upper bound is the current size, so a character can also go after the last one, and
        // it is drawn anew as the text grows. numberText gives ASCII only, so no insertion can
        // split a multi-byte character.
        const auto at = static_cast<std::size_t>(uniform(random, 0, static_cast<int>(text.size())));
        text.insert(at, 1, controlCharacter(random));
    }
    return text;
}

// Thousands of characters and more: one long number, blanks around a number, or a mix of
// everything.
std::string longText(Random& random, int length) {
    // The size counts bytes, not characters.
    const auto size = static_cast<std::size_t>(length);
    switch (uniform(random, 0, 3)) {
        case 0:
            return digits(random, length);
        case 1:
            // For a length of 1000: 1000 blanks, the number, then 250 tabs.
            return std::string(size, ' ') + numberText(random) + std::string(size / 4, '\t');
        case 2: {
            std::string text;
            // Stops at the first character that reaches the size, so the text can be up to three
            // bytes longer but never ends within a character.
            while (text.size() < size) {
                appendCodePoint(text, scriptCharacter(random));
            }
            return text;
        }
        default: {
            std::string text;
            // Ends because every piece adds at least one byte; the last piece is kept whole and
            // may run past the size.
            while (text.size() < size) {
                switch (uniform(random, 0, 3)) {
                    case 0:
                        text += numberText(random);
                        break;
                    case 1:
                        text += asciiJunk(random);
                        break;
                    case 2:
                        text += scriptText(random);
                        break;
                    default:
                        text += controlCharacter(random);
                        break;
                }
            }
            return text;
        }
    }
}

}  // namespace

// A quarter of the texts come from the fixed list; the others are put together from optional
// parts. Digits may be missing before or after the separator and after the exponent sign, so
// results such as "." or "1e+" occur and a caller can't count on a readable number.
std::string numberText(Random& random) {
    static constexpr std::array<const char*, 28> kNotable{
        "180",  "20",    "3",       "25",    "21", "0",  "-0",     "9,5",  "12.5", "inf",
        "-Inf", "NAN",   "nAn",     "+inF",  ".",  "-.", "1e+",    "1e-",  "e5",   "E-3",
        "20,0", "1e400", "-1e-400", "1e300", "5.", ".5", " 12.5 ", "1,5e2"};
    if (chance(random, 0.25)) {
        return pick(random, kNotable);
    }
    std::string text;
    if (chance(random, 0.15)) {
        text += '-';
    } else if (chance(random, 0.05)) {
        text += '+';
    }
    text += digits(random, chance(random, 0.02) ? uniform(random, 20, 300) : uniform(random, 0, 4));
    if (chance(random, 0.4)) {
        text += chance(random, 0.5) ? '.' : ',';
        text += digits(random, uniform(random, 0, 3));
    }
    if (chance(random, 0.1)) {
        text += chance(random, 0.5) ? 'e' : 'E';
        if (chance(random, 0.5)) {
            text += chance(random, 0.5) ? '-' : '+';
        }
        text += digits(random, uniform(random, 0, 3));
    }
    // A bare sign or nothing at all gets one digit from 1 to 9, so "-" may become "-7". This must
    // come before the blanks are added, which would hide such a text from the comparison, and it
    // keeps the result from being empty.
    if (text.empty() || text == "-" || text == "+") {
        text += static_cast<char>('1' + uniform(random, 0, 8));
    }
    if (chance(random, 0.1)) {
        text.insert(text.begin(), ' ');
    }
    if (chance(random, 0.1)) {
        text += ' ';
    }
    return text;
}

std::string entryText(Random& random) {
    static constexpr std::array<const char*, 6> kEmpty{"", " ", "  ", "\t", " 0", "\n5"};
    // Each limit below is cumulative: 45 in 100 are numbers, then 10 empty or nearly so, 10 junk,
    // 11 script, 10 with control characters, 12 long and 2 very long. A draw of 90 passes every
    // limit up to 86 and gives a long text.
    const int kind = uniform(random, 0, 99);
    if (kind < 45) {
        return numberText(random);
    }
    if (kind < 55) {
        return pick(random, kEmpty);
    }
    if (kind < 65) {
        return asciiJunk(random);
    }
    if (kind < 76) {
        return scriptText(random);
    }
    if (kind < 86) {
        return withControls(random);
    }
    if (kind < 98) {
        return longText(random, uniform(random, 1000, 5000));
    }
    return longText(random, uniform(random, 10000, 120000));
}

bool typableByKeys(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The test for 0x80 comes first, so the locale has no say over non-ASCII bytes, and the
        // unsigned byte keeps isalnum within its defined range. "-1,5" passes, "+5" and "5 %" do
        // not; an empty text passes.
        if (byte >= 0x80 ||
            (std::isalnum(byte) == 0 && c != ' ' && c != '-' && c != '.' && c != ',')) {
            return false;
        }
    }
    return true;
}

std::string printable(std::string_view text) {
    constexpr std::size_t kShown = 48;
    std::string shown;
    // The limit counts bytes of the input and may cut a multi-byte character, which does no harm
    // as its bytes are escaped one by one.
    for (const char c : text.substr(0, kShown)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\' && c != '"') {
            shown += c;
        } else {
            // Backslash, x, two hex digits and the closing NUL make five.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        }
    }
    shown = '"' + shown + '"';
    if (text.size() > kShown) {
        shown += "... (" + std::to_string(text.size()) + " bytes)";
    }
    return shown;
}

// printable shows only the first 48 bytes, so a later difference would stay hidden; both texts are
// therefore shown from shortly before the first byte that differs. With the difference at byte 20
// they start at byte 12, and the message says so.
std::string mismatch(std::string_view shown, std::string_view expected) {
    constexpr std::size_t kContext = 8;
    std::size_t same = 0;
    while (same < shown.size() && same < expected.size() && shown[same] == expected[same]) {
        ++same;
    }
    // Never beyond the common length, so both substr calls stay in range even where one text is
    // the beginning of the other.
    const std::size_t from = same > kContext ? same - kContext : 0;
    const std::string where = from == 0 ? "" : " from byte " + std::to_string(from);
    return printable(shown.substr(from)) + ", expected " + printable(expected.substr(from)) + where;
}

}  // namespace randomrun
