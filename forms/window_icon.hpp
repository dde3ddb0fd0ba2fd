// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

namespace forms {

// A program's icon: its name in the desktop's icon theme, and a copy of its images in the
// program (PNG files' bytes, one per size) for when the theme does not have it, as when the
// program runs from its build directory.
struct WindowIcon {
    std::string_view themeName;
    std::span<const std::string_view> builtInPngs;
};

// The sizes that taskbars, window lists and window switchers show, in pixels.
inline constexpr int kWindowIconSizes[] = {16, 24, 32, 48, 64, 128};

// Makes the icon the one of every window, open or opening from now on, forms and dialogs alike
// (a window given an icon of its own keeps it): the icon theme's images in the sizes above when
// the theme has the icon, otherwise the built-in copy. The window manager gets them all and
// picks the size it shows.
void setDefaultWindowIcon(const WindowIcon& icon);

}  // namespace forms
