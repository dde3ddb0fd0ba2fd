// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "forms/window_icon.hpp"

namespace window {

// Kelmora's icon: its name in the desktop's icon theme and the copy built into the program.
forms::WindowIcon programIcon();

// The name of Kelmora's desktop entry, and of its icon: the entry's file name without ".desktop".
std::string_view desktopEntryId();

}  // namespace window
