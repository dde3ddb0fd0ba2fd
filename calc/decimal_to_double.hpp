// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace calc {

// The double nearest to mantissa × 10^exponent, where the mantissa is decimal digits with at
// most one point among them (any byte that is not a digit counts as the point). Only the first
// 28 significant digits count: the 29th and later ones round the 28th (to even on an exact
// half), and that decimal is rounded once to the nearest double. A magnitude beyond the doubles
// gives an infinity, one too small for them a zero, each with the sign.
double decimalToDouble(bool negative, std::string_view mantissa, int exponent);

}  // namespace calc
