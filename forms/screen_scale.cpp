#include "forms/screen_scale.hpp"

#include <cmath>

#include "forms/least_size.hpp"

namespace forms {
namespace {

constexpr double kDesignResolution = 96.0;

// -1 means "as large as the content needs", which follows the fonts by itself.
int scaledRequest(int designPixels, double scale) {
    return designPixels > 0 ? scaledPixels(designPixels, scale) : designPixels;
}

}  // namespace

double screenScale(GtkWidget* widget) {
    GdkScreen* screen = gtk_widget_get_screen(widget);
    // The screen learns its resolution from its settings, which are made on first use.
    gtk_settings_get_for_screen(screen);
    // Without a desktop setting the resolution comes from the screen's size in whole millimetres,
    // which makes a 96 dpi screen read as 95.85 or 96.2: whole dots per inch are what is meant.
    const double resolution = std::round(gdk_screen_get_resolution(screen));
    return resolution > 0 ? resolution / kDesignResolution : 1.0;
}

int scaledPixels(int designPixels, double scale) {
    return static_cast<int>(std::lround(designPixels * scale));
}

void scalePlacesAndSizes(const FormDesign& design, double scale) {
    for (const FormDesign::Size& size : design.sizes) {
        gtk_widget_set_size_request(size.widget, scaledRequest(size.width, scale),
                                    scaledRequest(size.height, scale));
    }
    for (const FormDesign::Size& least : design.leastSizes) {
        setLeastSize(least.widget, scaledPixels(least.width, scale),
                     scaledPixels(least.height, scale));
    }
    for (const FormDesign::Place& place : design.places) {
        gtk_fixed_move(place.fixed, place.child, scaledPixels(place.x, scale),
                       scaledPixels(place.y, scale));
    }
}

}  // namespace forms
