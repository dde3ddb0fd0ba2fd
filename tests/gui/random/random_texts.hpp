// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <random>
#include <string>
#include <string_view>

namespace randomrun {

using Random = std::mt19937_64;

// A number as a user might type it: signs, decimal commas, exponents, "inf"/"nan" in any case,
// blanks around it, values that limit O2 or make the divisor 0, hundreds of digits.
std::string numberText(Random& random);

// Anything a user might put into an entry: mostly numbers and empty texts, also junk, UTF-8 of
// several scripts, control characters, and now and then thousands of characters or far more.
// Always valid UTF-8 without NUL (an entry holds nothing else).
std::string entryText(Random& random);

// Whether the keyboard can type it key by key: letters, digits, blank, "-", "." and ",".
bool typableByKeys(std::string_view text);

// The text fit for a log line: escapes for what is not printable ASCII, long texts shortened.
std::string printable(std::string_view text);

// "<shown>, expected <expected>", both printable, from a little before their first difference.
std::string mismatch(std::string_view shown, std::string_view expected);

}  // namespace randomrun
