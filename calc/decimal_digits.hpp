// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

namespace calc {

inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Adds one unit in the last place of a run of decimal digits. Returns true when the carry ran
// out of the first digit, which leaves them all '0' (an empty run always carries out).
inline bool incrementDigits(std::span<char> digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

}  // namespace calc
