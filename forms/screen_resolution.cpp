// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/screen_resolution.hpp"

#include <cmath>

namespace forms {
namespace {

constexpr double kDesignResolution = 96.0;

}  // namespace

double resolutionScale(GdkScreen* screen) {
    // The screen learns its resolution from its settings, which are made on first use.
    gtk_settings_get_for_screen(screen);
    // Settings hold the resolution in 1024ths of a dot per inch: 96.0009 is meant as 96.
    const double resolution = std::round(gdk_screen_get_resolution(screen));
    return resolution > 0 ? resolution / kDesignResolution : 1.0;
}

}  // namespace forms
