// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/result_text.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/decimal_digits.hpp"
#include "calc/significant_digits.hpp"

namespace calc {
namespace {

constexpr int kDecimals = 2;
constexpr std::size_t kLongestFixedText = 255;
constexpr int kExponentDigits = 3;

// Whether rounding the 17 digits to their first `kept` ones goes up: halves go away from zero,
// and so do dropped digits that are a 4, one or more 9s, an 8 or a 9, and one last digit. A
// negative `kept` means leading zeros come first among the dropped digits.
bool roundsUp(double magnitude, const SeventeenDigits& cut, int kept) {
    if (kept < 0 || kept >= kSeventeen) {
        return false;
    }
    std::string_view dropped(cut.digits.data() + kept, kSeventeen - kept);
    if (dropped.front() != '4') {
        return dropped.front() > '4';
    }
    // Zeros the first rounding's carry left behind are not dropped digits.
    if (dropped.back() == '0' && cutWentUp(magnitude, cut)) {
        dropped = dropped.substr(0, dropped.find_last_not_of('0') + 1);
    }
    // A 4, then 9s up to the last two digits, of which the first is an 8 or a 9.
    const std::size_t n = dropped.size();
    return n >= 4 && dropped.find_first_not_of('9', 1) >= n - 2 &&
           (dropped[n - 2] == '8' || dropped[n - 2] == '9');
}

std::string fixedText(bool negative, double magnitude, const SeventeenDigits& cut) {
    // The magnitude in hundredths, digit by digit; integer digits past the 17th are zeros.
    const int kept = cut.exponent + 1 + kDecimals;
    std::string hundredths;
    if (kept > 0) {
        hundredths.assign(cut.digits.data(), std::min(kept, kSeventeen));
        hundredths.append(std::max(kept - kSeventeen, 0), '0');
    }
    if (roundsUp(magnitude, cut, kept) && incrementDigits(hundredths)) {
        hundredths.insert(0, 1, '1');
    }
    const bool showsDigit = hundredths.find_first_not_of('0') != std::string::npos;
    if (hundredths.size() < kDecimals + 1) {
        hundredths.insert(0, kDecimals + 1 - hundredths.size(), '0');
    }
    const std::size_t integerDigits = hundredths.size() - kDecimals;
    std::string text;
    text.reserve(hundredths.size() + 3);
    if (negative && showsDigit) {
        text += '-';
    }
    text.append(hundredths, 0, integerDigits);
    text += '.';
    text.append(hundredths, integerDigits);
    text += '%';
    return text;
}

std::string exponentText(bool negative, double magnitude, const SeventeenDigits& cut) {
    std::array<char, 2> digits{cut.digits[0], cut.digits[1]};
    int exponent = cut.exponent;
    if (roundsUp(magnitude, cut, 2) && incrementDigits(digits)) {
        digits = {'1', '0'};
        ++exponent;
    }
    std::array<char, 16> power{};
    const char* powerEnd =
        std::to_chars(power.data(), power.data() + power.size(), std::abs(exponent)).ptr;
    const std::string_view powerDigits(power.data(), powerEnd);
    std::string text;
    if (negative) {
        text += '-';
    }
    text += digits[0];
    text += '.';
    text += digits[1];
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    text.append(kExponentDigits - std::min<std::size_t>(powerDigits.size(), kExponentDigits), '0');
    text += powerDigits;
    text += '%';
    return text;
}

}  // namespace

std::string resultText(double value) {
    if (std::isnan(value)) {
        return "Nan%";
    }
    if (std::isinf(value)) {
        return value > 0 ? "+Inf%" : "-Inf%";
    }
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    const SeventeenDigits cut = seventeenDigits(magnitude);
    // Sign, integer digits, point and decimals; only huge magnitudes have more than 17 digits.
    const std::size_t fixedLength =
        (negative ? 1 : 0) + std::max(cut.exponent, 0) + 1 + 1 + kDecimals;
    return fixedLength > kLongestFixedText ? exponentText(negative, magnitude, cut)
                                           : fixedText(negative, magnitude, cut);
}

}  // namespace calc
