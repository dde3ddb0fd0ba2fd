// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace window {

// The GtkBuilder description of Form1 (Form1.ui), embedded in the program.
std::string_view form1Description();

}  // namespace window
