// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

namespace forms {

// A form description that cannot become a working form: unreadable XML, an unknown handler,
// control or font, a font name that does not parse.
class DescriptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace forms
