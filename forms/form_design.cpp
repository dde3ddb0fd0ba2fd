// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/form_design.hpp"

#include <string>

#include "forms/builder_objects.hpp"
#include "forms/window_fit.hpp"

namespace forms {
namespace {

// -1 means "as large as the content needs", which follows the fonts by itself.
int scaledRequest(int designPixels, double scale) {
    return designPixels > 0 ? scaledPixels(designPixels, scale) : designPixels;
}

}  // namespace

FormDesign::FormDesign(GtkBuilder* builder, const TextStyles& texts, FormStyle& style)
    : texts_(texts), style_(style) {
    forEachWidget(builder, [this](GtkWidget* widget) {
        gint width = -1;
        gint height = -1;
        gtk_widget_get_size_request(widget, &width, &height);
        if (width > 0 || height > 0) {
            sizes_.push_back({widget, width, height});
        }
        if (GTK_IS_FIXED(widget)) {
            GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
            for (GList* item = children; item != nullptr; item = item->next) {
                GtkWidget* child = GTK_WIDGET(item->data);
                gint x = 0;
                gint y = 0;
                gtk_container_child_get(GTK_CONTAINER(widget), child, "x", &x, "y", &y, nullptr);
                places_.push_back({GTK_FIXED(widget), child, x, y});
            }
            g_list_free(children);
        }
        if (GTK_IS_CHECK_BUTTON(widget)) {
            checkBoxes_.push_back(widget);
        }
    });
}

void FormDesign::layOut(double scale, double pointScale) const {
    for (const Size& size : sizes_) {
        gtk_widget_set_size_request(size.widget, scaledRequest(size.width, scale),
                                    scaledRequest(size.height, scale));
    }
    for (const Place& place : places_) {
        gtk_fixed_move(place.fixed, place.child, scaledPixels(place.x, scale),
                       scaledPixels(place.y, scale));
    }
    style_.setRules("texts", texts_.rules(scale, pointScale));
    // A check box's indicator has the size its theme gives it, in pixels whatever the resolution;
    // it is scaled by the form's factor, so that the check boxes look as they do at 96 dpi, only
    // larger or smaller.
    std::string indicators;
    const int themeSize = scale == 1.0 ? 0 : themeIndicatorSize(style_.screen());
    if (themeSize > 0) {
        const std::string pixels = std::to_string(scaledPixels(themeSize, scale)) + "px";
        for (GtkWidget* checkBox : checkBoxes_) {
            indicators += style_.selectorOf(checkBox) + " check { min-width: " + pixels +
                          "; min-height: " + pixels + "; }\n";
        }
    }
    style_.setRules("check indicators", std::move(indicators));
}

// Read off a check box outside any form, whose rules would otherwise scale a scaled size again.
int themeIndicatorSize(GdkScreen* screen) {
    GtkWidgetPath* path = gtk_widget_path_new();
    gtk_widget_path_append_type(path, GTK_TYPE_WINDOW);
    gtk_widget_path_iter_set_object_name(path, -1, "window");
    gtk_widget_path_append_type(path, GTK_TYPE_CHECK_BUTTON);
    gtk_widget_path_iter_set_object_name(path, -1, "checkbutton");
    gtk_widget_path_append_type(path, G_TYPE_NONE);
    gtk_widget_path_iter_set_object_name(path, -1, "check");
    GtkStyleContext* context = gtk_style_context_new();
    gtk_style_context_set_screen(context, screen);
    gtk_style_context_set_path(context, path);
    gint size = 0;
    gtk_style_context_get(context, GTK_STATE_FLAG_NORMAL, "min-width", &size, nullptr);
    g_object_unref(context);
    gtk_widget_path_unref(path);
    return size;
}

}  // namespace forms
