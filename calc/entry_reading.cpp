// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/entry_reading.hpp"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "calc/decimal_digits.hpp"
#include "calc/decimal_to_double.hpp"

namespace calc {
namespace {

constexpr std::size_t kLongestNumber = 255;
// An exponent beyond this reads like this one: no double lies that many powers of ten from 1,
// even after the at most 255 digits of the mantissa have shifted it.
constexpr int kExponentCeiling = 100000;

bool isBlankOrControl(char c) {
    return static_cast<unsigned char>(c) <= 0x20;
}
bool isSign(char c) {
    return c == '+' || c == '-';
}
// By the time a number is read, a comma is the replaced first comma.
bool isPoint(char c) {
    return c == '.' || c == ',';
}
bool isExponentMark(char c) {
    return c == 'e' || c == 'E';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlankOrControl(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlankOrControl(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool isWord(std::string_view text, std::string_view lowerCaseWord) {
    if (text.size() != lowerCaseWord.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != lowerCaseWord[i] && c != lowerCaseWord[i] - 'a' + 'A') {
            return false;
        }
    }
    return true;
}

// Reads digits into a saturating exponent.
int exponentValue(std::string_view& text) {
    int value = 0;
    while (!text.empty() && isDigit(text.front())) {
        value = std::min(value * 10 + (text.front() - '0'), kExponentCeiling);
        text.remove_prefix(1);
    }
    return value;
}

// The value of an entry trimmed of blanks, or nothing when it is not a number.
std::optional<double> numberValue(std::string_view text) {
    if (text.empty() || text.size() > kLongestNumber) {
        return std::nullopt;
    }
    const bool negative = text.front() == '-';
    if (isSign(text.front())) {
        text.remove_prefix(1);
    }
    if (isWord(text, "inf")) {
        const double inf = std::numeric_limits<double>::infinity();
        return negative ? -inf : inf;
    }
    if (isWord(text, "nan")) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (text.empty()) {
        return std::nullopt;
    }
    std::size_t mantissaLength = 0;
    bool hasPoint = false;
    for (; mantissaLength < text.size(); ++mantissaLength) {
        const char c = text[mantissaLength];
        if (isPoint(c) && !hasPoint) {
            hasPoint = true;
        } else if (!isDigit(c)) {
            break;
        }
    }
    const std::string_view mantissa = text.substr(0, mantissaLength);
    text.remove_prefix(mantissaLength);
    int exponent = 0;
    if (!text.empty() && isExponentMark(text.front())) {
        text.remove_prefix(1);
        if (text.empty()) {
            return std::nullopt;
        }
        // After a sign the exponent's digits may be missing; "1e+" is 1.
        const bool negativeExponent = text.front() == '-';
        if (isSign(text.front())) {
            text.remove_prefix(1);
        }
        exponent = exponentValue(text);
        exponent = negativeExponent ? -exponent : exponent;
    }
    if (!text.empty()) {
        return std::nullopt;
    }
    return decimalToDouble(negative, mantissa, exponent);
}

std::string invalidFloatMessage(std::string_view text, std::size_t KP) {
    std::string shown(text);
    if (KP != 0) {
        shown[KP - 1] = '.';
    }
    return "\"" + shown + "\" is an invalid float";
}

// Empty, a lone blank, or a control byte followed only by blanks and control bytes: nothing the
// user sees as a number. A control byte in front of a number, as a pasted spreadsheet cell or
// line brings along, must not hide that number.
bool isAbsent(std::string_view text) {
    return text <= std::string_view(" ") && std::ranges::all_of(text, isBlankOrControl);
}

}  // namespace

double readEntry(std::string_view text) {
    if (isAbsent(text)) {
        return 0.0;
    }
    // 1-based position of the first comma, 0 without one. Unlike a 32-bit position it cannot wrap.
    const std::size_t firstComma = text.find(',');
    const std::size_t KP = firstComma == std::string_view::npos ? 0 : firstComma + 1;
    const bool secondComma = KP != 0 && text.find(',', KP) != std::string_view::npos;
    const std::optional<double> value = secondComma ? std::nullopt : numberValue(trimmed(text));
    if (!value) {
        throw ConversionError(invalidFloatMessage(text, KP));
    }
    return *value;
}

}  // namespace calc
