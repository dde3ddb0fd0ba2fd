// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/gui/support/widgets.hpp"

namespace guitest {
namespace {

bool isNamed(GtkWidget* widget, std::string_view name) {
    const gchar* id =
        GTK_IS_BUILDABLE(widget) ? gtk_buildable_get_name(GTK_BUILDABLE(widget)) : nullptr;
    return (id != nullptr && name == id) || name == gtk_widget_get_name(widget);
}

struct Search {
    std::string_view name;
    GType type;
    GtkWidget* found;
};

void searchChild(GtkWidget* child, gpointer data) {
    auto* search = static_cast<Search*>(data);
    if (search->found == nullptr) {
        search->found = search->type == G_TYPE_INVALID ? findWidget(child, search->name)
                                                       : findWidgetOfType(child, search->type);
    }
}

}  // namespace

GtkWidget* findWidget(GtkWidget* root, std::string_view name) {
    if (isNamed(root, name)) {
        return root;
    }
    Search search{name, G_TYPE_INVALID, nullptr};
    if (GTK_IS_CONTAINER(root)) {
        gtk_container_forall(GTK_CONTAINER(root), searchChild, &search);
    }
    return search.found;
}

GtkWidget* findWidgetOfType(GtkWidget* root, GType type) {
    if (G_TYPE_CHECK_INSTANCE_TYPE(root, type)) {
        return root;
    }
    Search search{{}, type, nullptr};
    if (GTK_IS_CONTAINER(root)) {
        gtk_container_forall(GTK_CONTAINER(root), searchChild, &search);
    }
    return search.found;
}

bool isViewable(GtkWidget* widget) {
    GdkWindow* window = gtk_widget_get_window(widget);
    return window != nullptr && gdk_window_is_viewable(window) != FALSE;
}

GtkWidget* findToplevel(std::string_view name) {
    GtkWidget* found = nullptr;
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* item = toplevels; item != nullptr && found == nullptr; item = item->next) {
        GtkWidget* window = GTK_WIDGET(item->data);
        const gchar* title = gtk_window_get_title(GTK_WINDOW(window));
        if (gtk_widget_get_visible(window) != FALSE &&
            (isNamed(window, name) || (title != nullptr && name == title))) {
            found = window;
        }
    }
    g_list_free(toplevels);
    return found;
}

std::string fontOf(GtkWidget* widget) {
    gchar* text = pango_font_description_to_string(gtk_widget_get_style(widget)->font_desc);
    std::string font(text);
    g_free(text);
    return font;
}

std::string describe(const GdkRectangle& rectangle) {
    return std::to_string(rectangle.width) + "x" + std::to_string(rectangle.height) + " at " +
           std::to_string(rectangle.x) + "," + std::to_string(rectangle.y);
}

GdkRectangle allocationOf(GtkWidget* widget) {
    GtkAllocation allocation{};
    gtk_widget_get_allocation(widget, &allocation);
    return allocation;
}

bool contains(const GdkRectangle& outer, const GdkRectangle& inner) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

GdkRectangle grown(const GdkRectangle& rectangle, int by) {
    return {rectangle.x - by, rectangle.y - by, rectangle.width + 2 * by,
            rectangle.height + 2 * by};
}

}  // namespace guitest
