// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/screen_resolution.hpp"

#include <gdk/gdkx.h>

#include <algorithm>
#include <cmath>

namespace forms {
namespace {

constexpr double kDesignResolution = 96.0;

// Whether the toolkit took its resolution from the desktop's Gdk/UnscaledDPI, which counts
// logical pixels already: it does where the desktop gives one and GDK_SCALE does not fix the
// window scale (a fixed scale makes the toolkit read Xft/DPI instead).
bool unscaledResolutionGiven(GdkScreen* screen) {
    if (g_getenv("GDK_SCALE") != nullptr) {
        return false;
    }
    GValue value = G_VALUE_INIT;
    g_value_init(&value, G_TYPE_INT);
    const bool given = gdk_screen_get_setting(screen, "gdk-unscaled-dpi", &value) != FALSE &&
                       g_value_get_int(&value) > 0;
    g_value_unset(&value);
    return given;
}

}  // namespace

double resolutionScale(GdkScreen* screen) {
    // The screen learns its resolution from its settings, which are made on first use.
    gtk_settings_get_for_screen(screen);
    // Settings hold the resolution in 1024ths of a dot per inch: 96.0009 is meant as 96.
    const double resolution = std::round(gdk_screen_get_resolution(screen));
    return resolution > 0 ? resolution / kDesignResolution : 1.0;
}

double layoutScale(GdkScreen* screen) {
    const double fonts = resolutionScale(screen);
    if (!GDK_IS_X11_SCREEN(screen)) {
        return fonts;
    }
    const int windowScale = gdk_window_get_scale_factor(gdk_screen_get_root_window(screen));
    if (windowScale <= 1 || unscaledResolutionGiven(screen)) {
        return fonts;
    }
    return std::max(fonts / windowScale, 1.0);
}

}  // namespace forms
