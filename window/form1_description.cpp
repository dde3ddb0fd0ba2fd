// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/form1_description.hpp"

namespace window {

// Form1.ui's bytes, with the version filled in, written into the build as form1_text.cpp.
extern const std::string_view kForm1Text;

std::string_view form1Description() {
    return kForm1Text;
}

}  // namespace window
