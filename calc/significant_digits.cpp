// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/significant_digits.hpp"

#include <algorithm>
#include <charconv>

namespace calc {

SeventeenDigits seventeenDigits(double magnitude) {
    // "d.dddddddddddddddde+dd": one digit, the point, sixteen digits, the exponent.
    std::array<char, 32> text{};
    const char* end = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                    std::chars_format::scientific, kSeventeen - 1)
                          .ptr;
    SeventeenDigits cut{};
    cut.digits[0] = text[0];
    std::copy_n(text.data() + 2, kSeventeen - 1, cut.digits.data() + 1);
    const char* exponent = text.data() + kSeventeen + 2;
    exponent += *exponent == '+' ? 1 : 0;  // from_chars takes a '-' but no '+'
    std::from_chars(exponent, end, cut.exponent);
    return cut;
}

bool cutWentUp(double magnitude, const SeventeenDigits& cut) {
    // No double has more than 767 significant digits, so these are all of them.
    constexpr int kAllDigits = 767;
    std::array<char, kAllDigits + 16> exact{};
    std::to_chars(exact.data(), exact.data() + exact.size(), magnitude,
                  std::chars_format::scientific, kAllDigits - 1);
    // Rounding down or not at all keeps the leading digits; only going up changes them.
    return exact[0] != cut.digits[0] ||
           !std::equal(cut.digits.begin() + 1, cut.digits.end(), exact.data() + 2);
}

}  // namespace calc
