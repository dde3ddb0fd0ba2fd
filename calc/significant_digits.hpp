// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace calc {

inline constexpr int kSeventeen = 17;

// A finite, non-negative double cut to 17 significant digits counted from its first nonzero
// digit, rounded half to even on its exact value. digits[0] stands for 10^exponent; it is
// nonzero unless the double is 0.
struct SeventeenDigits {
    std::array<char, kSeventeen> digits;
    int exponent;
};

SeventeenDigits seventeenDigits(double magnitude);

// Whether the cut went up, leaving digits above the exact value. This writes out the exact
// expansion, so it is meant for the rare case where the answer matters.
bool cutWentUp(double magnitude, const SeventeenDigits& cut);

}  // namespace calc
