// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/decimal_to_double.hpp"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <span>

#include "calc/decimal_digits.hpp"

namespace calc {
namespace {

constexpr int kSignificantDigits = 28;

// Integers of up to 15 digits and the powers of ten up to 10^22 are exact doubles; one IEEE
// multiplication or division of two of them is the correctly rounded value. That holds only
// where the arithmetic is not carried out in a wider format.
static_assert(FLT_EVAL_METHOD == 0);
constexpr int kExactDigits = 15;
constexpr std::array<double, 23> kExactPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
};

// An integer of up to 28 digits times a power of ten.
struct Decimal {
    std::array<char, kSignificantDigits> digits{};
    int count = 0;
    int scale = 0;
};

// The mantissa cut to its first 28 significant digits, rounded by the ones it drops.
Decimal significantPart(std::string_view mantissa, int exponent) {
    Decimal decimal;
    decimal.scale = exponent;
    bool afterPoint = false;
    char firstDropped = '0';
    bool restNonzero = false;
    int dropped = 0;
    for (const char c : mantissa) {
        if (!isDigit(c)) {
            afterPoint = true;
        } else if (decimal.count == 0 && c == '0') {
            decimal.scale -= afterPoint ? 1 : 0;
        } else if (decimal.count < kSignificantDigits) {
            decimal.digits[decimal.count++] = c;
            decimal.scale -= afterPoint ? 1 : 0;
        } else {
            decimal.scale += afterPoint ? 0 : 1;
            if (dropped++ == 0) {
                firstDropped = c;
            } else {
                restNonzero = restNonzero || c != '0';
            }
        }
    }
    const std::span kept = std::span(decimal.digits).first(decimal.count);
    const bool lastOdd = dropped > 0 && (kept.back() - '0') % 2 != 0;
    const bool up = firstDropped > '5' || (firstDropped == '5' && (restNonzero || lastOdd));
    if (up && incrementDigits(kept)) {
        decimal.digits[0] = '1';
        ++decimal.scale;
    }
    return decimal;
}

// Everyday entries are short: "180", "12.5".
bool hasExactParts(const Decimal& decimal) {
    return decimal.count <= kExactDigits &&
           std::abs(decimal.scale) < static_cast<int>(kExactPowersOfTen.size());
}

double fromExactParts(const Decimal& decimal) {
    std::uint64_t integer = 0;
    for (int i = 0; i < decimal.count; ++i) {
        integer = integer * 10 + static_cast<std::uint64_t>(decimal.digits[i] - '0');
    }
    const auto exactInteger = static_cast<double>(integer);
    return decimal.scale < 0 ? exactInteger / kExactPowersOfTen[-decimal.scale]
                             : exactInteger * kExactPowersOfTen[decimal.scale];
}

double fromAnyParts(const Decimal& decimal) {
    // "<digits>e<scale>" is exact, so from_chars rounds the value just once.
    std::array<char, kSignificantDigits + 16> text{};
    char* end = std::copy_n(decimal.digits.data(), decimal.count, text.data());
    *end++ = 'e';
    end = std::to_chars(end, text.data() + text.size(), decimal.scale).ptr;
    double value = 0.0;
    if (std::from_chars(text.data(), end, value).ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone here; the leading digit's power says which end.
        const bool large = decimal.scale + decimal.count - 1 > 0;
        value = large ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return value;
}

}  // namespace

double decimalToDouble(bool negative, std::string_view mantissa, int exponent) {
    const Decimal decimal = significantPart(mantissa, exponent);
    const double magnitude = decimal.count == 0       ? 0.0
                             : hasExactParts(decimal) ? fromExactParts(decimal)
                                                      : fromAnyParts(decimal);
    return negative ? -magnitude : magnitude;
}

}  // namespace calc
