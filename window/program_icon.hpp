// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/window_icon.hpp"

namespace window {

// Kelmora's icon: its name in the desktop's icon theme and the copy built into the program.
forms::WindowIcon programIcon();

}  // namespace window
