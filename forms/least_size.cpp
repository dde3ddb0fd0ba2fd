#include "forms/least_size.hpp"

#include <algorithm>

#include "forms/builder_objects.hpp"

namespace forms {
namespace {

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

void freeLeastSize(gpointer least, GClosure* /*closure*/) {
    delete static_cast<LeastSize*>(least);
}

// A size request replaces the widget's own request; a least size only bounds it from below.
void turnSizeRequestIntoLeastSize(GtkWidget* widget) {
    gint width = -1;
    gint height = -1;
    gtk_widget_get_size_request(widget, &width, &height);
    if (width <= 0 && height <= 0) {
        return;
    }
    gtk_widget_set_size_request(widget, -1, -1);
    g_signal_connect_data(widget, "size-request", G_CALLBACK(atLeast),
                          new LeastSize{std::max(width, 0), std::max(height, 0)}, freeLeastSize,
                          G_CONNECT_AFTER);
}

}  // namespace

void growButtonsToFitCaptions(GtkBuilder* builder) {
    forEachWidget(builder, [](GtkWidget* widget) {
        if (GTK_IS_BUTTON(widget)) {
            turnSizeRequestIntoLeastSize(widget);
        }
    });
}

}  // namespace forms
