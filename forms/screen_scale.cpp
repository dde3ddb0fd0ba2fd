#include "forms/screen_scale.hpp"

#include <cmath>

#include "forms/builder_objects.hpp"

namespace forms {
namespace {

constexpr double kDesignResolution = 96.0;

void scaleSizeRequest(GtkWidget* widget, double scale) {
    gint width = -1;
    gint height = -1;
    gtk_widget_get_size_request(widget, &width, &height);
    // -1 means "as large as the content needs", which follows the fonts by itself.
    gtk_widget_set_size_request(widget, width > 0 ? scaledPixels(width, scale) : width,
                                height > 0 ? scaledPixels(height, scale) : height);
}

void scalePlaces(GtkFixed* fixed, double scale) {
    GList* children = gtk_container_get_children(GTK_CONTAINER(fixed));
    for (GList* item = children; item != nullptr; item = item->next) {
        GtkWidget* child = GTK_WIDGET(item->data);
        gint x = 0;
        gint y = 0;
        gtk_container_child_get(GTK_CONTAINER(fixed), child, "x", &x, "y", &y, nullptr);
        gtk_fixed_move(fixed, child, scaledPixels(x, scale), scaledPixels(y, scale));
    }
    g_list_free(children);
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

void scaleToScreen(GtkBuilder* builder, double scale) {
    if (scale == 1.0) {
        return;
    }
    forEachWidget(builder, [scale](GtkWidget* widget) {
        scaleSizeRequest(widget, scale);
        if (GTK_IS_FIXED(widget)) {
            scalePlaces(GTK_FIXED(widget), scale);
        }
    });
}

}  // namespace forms
