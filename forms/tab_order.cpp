// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/tab_order.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "forms/builder_objects.hpp"
#include "forms/description_error.hpp"
#include "forms/description_table.hpp"

namespace forms {
namespace {

enum TabOrderColumn { kControl, kPosition };

using Stop = std::pair<int, GtkWidget*>;  // position, control

// The controls of one container in their keyboard order, kept on the container.
using Order = std::vector<GtkWidget*>;

constexpr const char* kOrderKey = "forms-tab-order";

// The toolkit moves the focus through a container by its "focus" signal; for Tab and Shift+Tab
// the container's own order is the description's. The focus leaves the container (to the next
// one, or round the window) past the last control; arrow keys keep the toolkit's own way.
gboolean moveFocus(GtkWidget* container, GtkDirectionType direction, gpointer /*unused*/) {
    if (direction != GTK_DIR_TAB_FORWARD && direction != GTK_DIR_TAB_BACKWARD) {
        return FALSE;
    }
    const auto* order =
        static_cast<const Order*>(g_object_get_data(G_OBJECT(container), kOrderKey));
    if (order == nullptr || order->empty()) {
        return FALSE;
    }
    const bool forward = direction == GTK_DIR_TAB_FORWARD;
    const auto count = static_cast<std::ptrdiff_t>(order->size());
    GtkWidget* focused = gtk_container_get_focus_child(GTK_CONTAINER(container));
    const auto at = std::find(order->begin(), order->end(), focused);
    std::ptrdiff_t next = 0;
    if (at == order->end()) {
        next = forward ? 0 : count - 1;
    } else {
        // A control that holds the focus within itself may pass it on inside first.
        if (gtk_widget_child_focus(*at, direction) != FALSE) {
            return TRUE;
        }
        next = (at - order->begin()) + (forward ? 1 : -1);
    }
    for (; next >= 0 && next < count; next += forward ? 1 : -1) {
        GtkWidget* control = (*order)[static_cast<std::size_t>(next)];
        if (gtk_widget_child_focus(control, direction) != FALSE) {
            return TRUE;
        }
    }
    // Past the last: the focus leaves the container. The container's own handler, which would
    // move it on by place instead, must not run after this one.
    g_signal_stop_emission_by_name(container, "focus");
    return FALSE;
}

}  // namespace

void applyTabOrder(GtkBuilder* builder) {
    const DescriptionTable table(builder, "TabOrder", {G_TYPE_STRING, G_TYPE_INT});
    std::map<GtkContainer*, std::vector<Stop>> stopsByContainer;
    for (int row = 0; row < table.rows(); ++row) {
        const std::string control = table.text(row, kControl);
        GtkWidget* widget = controlNamed(builder, control, "TabOrder");
        GtkWidget* parent = gtk_widget_get_parent(widget);
        if (parent == nullptr) {
            throw DescriptionError("TabOrder: " + control + " is in no container");
        }
        stopsByContainer[GTK_CONTAINER(parent)].emplace_back(table.number(row, kPosition), widget);
    }
    for (auto& [container, stops] : stopsByContainer) {
        std::stable_sort(stops.begin(), stops.end(),
                         [](const Stop& a, const Stop& b) { return a.first < b.first; });
        auto* order = new Order;
        for (const Stop& stop : stops) {
            order->push_back(stop.second);
        }
        g_object_set_data_full(G_OBJECT(container), kOrderKey, order,
                               [](gpointer kept) { delete static_cast<Order*>(kept); });
        g_signal_connect(container, "focus", G_CALLBACK(moveFocus), nullptr);
    }
}

}  // namespace forms
