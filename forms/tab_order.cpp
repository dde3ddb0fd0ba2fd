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

}  // namespace

void applyTabOrder(GtkBuilder* builder) {
    const DescriptionTable order(builder, "TabOrder", {G_TYPE_STRING, G_TYPE_INT});
    std::map<GtkContainer*, std::vector<Stop>> stopsByContainer;
    for (int row = 0; row < order.rows(); ++row) {
        const std::string control = order.text(row, kControl);
        GtkWidget* widget = controlNamed(builder, control, "TabOrder");
        GtkWidget* parent = gtk_widget_get_parent(widget);
        if (parent == nullptr) {
            throw DescriptionError("TabOrder: " + control + " is in no container");
        }
        stopsByContainer[GTK_CONTAINER(parent)].emplace_back(order.number(row, kPosition), widget);
    }
    for (auto& [container, stops] : stopsByContainer) {
        std::stable_sort(stops.begin(), stops.end(),
                         [](const Stop& a, const Stop& b) { return a.first < b.first; });
        GList* chain = nullptr;
        for (const Stop& stop : stops) {
            chain = g_list_append(chain, stop.second);
        }
        gtk_container_set_focus_chain(container, chain);
        g_list_free(chain);
    }
}

}  // namespace forms
