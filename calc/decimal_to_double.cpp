#include "calc/decimal_to_double.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <span>

#include "calc/decimal_digits.hpp"

namespace calc {
namespace {

constexpr int kSignificantDigits = 28;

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

}  // namespace

double decimalToDouble(bool negative, std::string_view mantissa, int exponent) {
    const Decimal decimal = significantPart(mantissa, exponent);
    double magnitude = 0.0;
    if (decimal.count > 0) {
        // "<digits>e<scale>" is exact, so from_chars rounds the value just once.
        std::array<char, kSignificantDigits + 16> text{};
        char* end = std::copy_n(decimal.digits.data(), decimal.count, text.data());
        *end++ = 'e';
        end = std::to_chars(end, text.data() + text.size(), decimal.scale).ptr;
        if (std::from_chars(text.data(), end, magnitude).ec == std::errc::result_out_of_range) {
            // from_chars leaves the value alone here; the leading digit's power says which end.
            const bool large = decimal.scale + decimal.count - 1 > 0;
            magnitude = large ? std::numeric_limits<double>::infinity() : 0.0;
        }
    }
    return negative ? -magnitude : magnitude;
}

}  // namespace calc
