// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <glib.h>

#include <string>

namespace guitest {

// A text from the toolkit that may be absent (nullptr), as a string to compare.
inline std::string orEmpty(const gchar* text) {
    return text == nullptr ? std::string() : text;
}

}  // namespace guitest
