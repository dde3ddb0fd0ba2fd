// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gdk/gdk.h>

#include <vector>

namespace forms {

// The 32-bit items of a CARDINAL property of an X window, such as the ones by which a window
// manager tells its work area and frames; empty when it is not set.
std::vector<long> cardinalProperty(GdkWindow* window, const char* name);

}  // namespace forms
