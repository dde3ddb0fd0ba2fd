#include "forms/form_design.hpp"

#include "forms/builder_objects.hpp"
#include "forms/least_size.hpp"
#include "forms/text_style.hpp"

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
    if (leastSizeOf(widget, width, height)) {
        design.leastSizes.push_back({widget, width, height});
        return;
    }
    gtk_widget_get_size_request(widget, &width, &height);
    if (width > 0 || height > 0) {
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

FormDesign recordDesign(GtkBuilder* builder) {
    FormDesign design;
    forEachWidget(builder, [&design](GtkWidget* widget) {
        recordSize(design, widget);
        recordFont(design, widget);
        if (GTK_IS_FIXED(widget)) {
            recordPlaces(design, GTK_FIXED(widget));
        }
        if (GTK_IS_CHECK_BUTTON(widget)) {
            design.checkBoxes.push_back(widget);
        }
        // A button's or check box's caption has a font of its own.
        if (GtkWidget* caption = captionLabel(widget)) {
            recordFont(design, caption);
        }
    });
    return design;
}

}  // namespace forms
