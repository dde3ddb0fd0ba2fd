// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/form_design.hpp"

#include <string>

#include "forms/builder_objects.hpp"
#include "forms/window_fit.hpp"

namespace forms {
namespace {

// A check box's indicator as the theme styles it, outside any form, whose rules would otherwise
// answer for the theme.
GtkStyleContext* themeIndicatorStyle(GdkScreen* screen) {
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
    gtk_widget_path_unref(path);
    return context;
}

// Whether the theme gives a check box's indicator no colour of its own, checked or not: then it
// draws the mark straight on the background, in a colour chosen for its own windows' background
// (a light one, under a dark theme), which on a form is the form's colour.
bool themeIndicatorsHaveNoFace(GdkScreen* screen) {
    GtkStyleContext* context = themeIndicatorStyle(screen);
    bool noFace = true;
    for (const GtkStateFlags state : {GTK_STATE_FLAG_NORMAL, GTK_STATE_FLAG_CHECKED}) {
        gtk_style_context_set_state(context, state);
        GdkRGBA* colour = nullptr;
        gtk_style_context_get(context, state, "background-color", &colour, nullptr);
        noFace = noFace && colour != nullptr && colour->alpha == 0.0;
        gdk_rgba_free(colour);
    }
    g_object_unref(context);
    return noFace;
}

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
    //
    // A theme may animate every change of an indicator's style (Adwaita in a window without the
    // focus), its size too; the toolkit does not measure a control again when such an animation
    // ends, so after a change of scale a check box would stay a pixel too wide. A change of scale
    // is no change of state: only colours and images are animated.
    std::string indicators;
    const int themeSize = scale == 1.0 ? 0 : themeIndicatorSize(style_.screen());
    for (GtkWidget* checkBox : checkBoxes_) {
        indicators.append(style_.selectorOf(checkBox)).append(" check { ");
        if (themeSize > 0) {
            const std::string pixels = std::to_string(scaledPixels(themeSize, scale)) + "px";
            indicators.append("min-width: ")
                .append(pixels)
                .append("; min-height: ")
                .append(pixels)
                .append("; ");
        }
        indicators.append(
            "transition-property: color, background-color, background-image, "
            "border-top-color, border-right-color, border-bottom-color, border-left-color, "
            "box-shadow, outline-color, -gtk-icon-shadow; }\n");
    }
    // Where the theme draws its marks straight on the background, they stand on the theme's
    // background colour (its named colour, which follows a change of theme), as in the theme's
    // own windows: under the mark only, for such a theme may let the indicator's box reach into
    // the caption. A theme's face, where it has one, keeps its own colours.
    if (themeIndicatorsHaveNoFace(style_.screen())) {
        for (GtkWidget* checkBox : checkBoxes_) {
            indicators += style_.selectorOf(checkBox) +
                          " check { background-color: @theme_bg_color; background-clip: "
                          "content-box; }\n";
        }
    }
    style_.setRules("check indicators", std::move(indicators));
}

// Read off a check box outside any form, whose rules would otherwise scale a scaled size again.
int themeIndicatorSize(GdkScreen* screen) {
    GtkStyleContext* context = themeIndicatorStyle(screen);
    gint size = 0;
    gtk_style_context_get(context, GTK_STATE_FLAG_NORMAL, "min-width", &size, nullptr);
    g_object_unref(context);
    return size;
}

}  // namespace forms
