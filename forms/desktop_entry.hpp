// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace forms {

// Where windows carry no icon and no class of their own (Wayland), a compositor takes a program's
// name and icon from the desktop entry that its windows' application id names; the toolkit's own
// choice, the program file's name, names none. From now on every window of the program that is
// shown names the entry `id` (its file name without ".desktop"); on X11 nothing changes.
void nameWindowsAfterDesktopEntry(std::string_view id);

}  // namespace forms
