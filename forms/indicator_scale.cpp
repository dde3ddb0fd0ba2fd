#include "forms/indicator_scale.hpp"

#include <string>

#include "forms/screen_scale.hpp"

namespace forms {

// Read off a check box outside any form: the rule below binds to forms only, so it does not
// scale an already scaled size.
int themeIndicatorSize() {
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWidget* checkBox = gtk_check_button_new();
    gtk_container_add(GTK_CONTAINER(window), checkBox);
    gtk_widget_ensure_style(checkBox);
    gint size = 0;
    gtk_widget_style_get(checkBox, "indicator-size", &size, nullptr);
    gtk_widget_destroy(window);
    return size;
}

void scaleCheckIndicators(const std::vector<GtkWidget*>& checkBoxes, double scale) {
    // Once bound, the rule stays; at the design's scale it gives the theme's own size.
    static bool ruleBound = false;
    if (scale == 1.0 && !ruleBound) {
        return;
    }
    const gint themeSize = themeIndicatorSize();
    if (themeSize <= 0) {
        return;
    }
    // Style properties come only from rc styles; this one outranks the theme's. Defined again,
    // the style takes the new size.
    std::string rc = "style \"forms-scaled-indicator\" { GtkCheckButton::indicator-size = " +
                     std::to_string(scaledPixels(themeSize, scale)) + " }\n";
    if (!ruleBound) {
        rc += "widget_class \"FormWindow.*\" style : highest \"forms-scaled-indicator\"\n";
        ruleBound = true;
    }
    gtk_rc_parse_string(rc.c_str());
    for (GtkWidget* checkBox : checkBoxes) {
        gtk_widget_reset_rc_styles(checkBox);
    }
}

}  // namespace forms
