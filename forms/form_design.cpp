#include "forms/form_design.hpp"

#include <algorithm>

#include "forms/builder_objects.hpp"
#include "forms/least_size.hpp"

namespace forms {
namespace {

void recordPlaces(FormDesign& design, GtkFixed* fixed) {
    GList* children = gtk_container_get_children(GTK_CONTAINER(fixed));
    for (GList* item = children; item != nullptr; item = item->next) {
        GtkWidget* child = GTK_WIDGET(item->data);
        gint x = 0;
        gint y = 0;
        gtk_container_child_get(GTK_CONTAINER(fixed), child, "x", &x, "y", &y, nullptr);
        design.places.push_back({fixed, child, x, y});
    }
    g_list_free(children);
}

void recordSize(FormDesign& design, GtkWidget* widget) {
    gint width = -1;
    gint height = -1;
    gtk_widget_get_size_request(widget, &width, &height);
    if (width <= 0 && height <= 0) {
        return;
    }
    if (GTK_IS_BUTTON(widget)) {
        // A size request would replace the button's own request; a least size only bounds it.
        gtk_widget_set_size_request(widget, -1, -1);
        setLeastSize(widget, width, height);
        design.leastSizes.push_back({widget, width, height});
    } else {
        design.sizes.push_back({widget, width, height});
    }
}

void recordFont(FormDesign& design, GtkWidget* widget) {
    const PangoFontDescription* font = gtk_widget_get_modifier_style(widget)->font_desc;
    if (font != nullptr) {
        design.fonts.push_back({widget, FontDescription(pango_font_description_copy(font))});
    }
}

}  // namespace

FormDesign recordDesign(GtkBuilder* builder, GtkWindow* form) {
    FormDesign design;
    g_object_get(form, "left", &design.left, "top", &design.top, nullptr);
    forEachWidget(builder, [&design](GtkWidget* widget) {
        recordSize(design, widget);
        recordFont(design, widget);
        if (GTK_IS_FIXED(widget)) {
            recordPlaces(design, GTK_FIXED(widget));
        }
        if (GTK_IS_CHECK_BUTTON(widget)) {
            design.checkBoxes.push_back(widget);
        }
        // A button or check box shows its caption in a label of its own, with a font of its own.
        if (GTK_IS_BUTTON(widget) && gtk_bin_get_child(GTK_BIN(widget)) != nullptr) {
            recordFont(design, gtk_bin_get_child(GTK_BIN(widget)));
        }
    });
    if (GtkWidget* client = gtk_bin_get_child(GTK_BIN(form))) {
        gtk_widget_get_size_request(client, &design.clientWidth, &design.clientHeight);
    }
    design.clientWidth = std::max(design.clientWidth, 0);
    design.clientHeight = std::max(design.clientHeight, 0);
    return design;
}

}  // namespace forms
