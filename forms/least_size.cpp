// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/least_size.hpp"

#include <algorithm>

#include "forms/builder_objects.hpp"

namespace forms {
namespace {

constexpr const char* kLeastSizeKey = "forms-least-size";

struct LeastSize {
    gint width;
    gint height;
};

// Runs after the widget's own request, which is what the theme and the caption need.
void atLeast(GtkWidget* /*widget*/, GtkRequisition* requisition, gpointer least) {
    const auto* size = static_cast<const LeastSize*>(least);
    requisition->width = std::max(requisition->width, size->width);
    requisition->height = std::max(requisition->height, size->height);
}

void freeLeastSize(gpointer least) {
    delete static_cast<LeastSize*>(least);
}

}  // namespace

void setLeastSize(GtkWidget* widget, int width, int height) {
    auto* least = static_cast<LeastSize*>(g_object_get_data(G_OBJECT(widget), kLeastSizeKey));
    if (least == nullptr) {
        least = new LeastSize{};
        g_object_set_data_full(G_OBJECT(widget), kLeastSizeKey, least, freeLeastSize);
        g_signal_connect_after(widget, "size-request", G_CALLBACK(atLeast), least);
    }
    least->width = std::max(width, 0);
    least->height = std::max(height, 0);
    if (gtk_widget_get_visible(widget) != FALSE) {
        gtk_widget_queue_resize(widget);
    }
}

bool leastSizeOf(GtkWidget* widget, int& width, int& height) {
    const auto* least =
        static_cast<const LeastSize*>(g_object_get_data(G_OBJECT(widget), kLeastSizeKey));
    if (least == nullptr) {
        return false;
    }
    width = least->width;
    height = least->height;
    return true;
}

void turnButtonSizesIntoLeastSizes(GtkBuilder* builder) {
    forEachWidget(builder, [](GtkWidget* widget) {
        if (!GTK_IS_BUTTON(widget)) {
            return;
        }
        gint width = -1;
        gint height = -1;
        gtk_widget_get_size_request(widget, &width, &height);
        if (width > 0 || height > 0) {
            gtk_widget_set_size_request(widget, -1, -1);
            setLeastSize(widget, width, height);
        }
    });
}

}  // namespace forms
