// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string_view>

namespace calc {

// Raised for an entry text that is not a number; what() is `"<text>" is an invalid float`,
// naming the text after its first comma became a point.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads an entry's text as a number. An empty entry, a lone blank, and a text of control bytes
// and blanks that starts with a control byte are 0.
double readEntry(std::string_view text);

}  // namespace calc
