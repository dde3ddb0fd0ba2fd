#pragma once

#include <gtk/gtk.h>

#include <memory>

namespace forms {

// Calls visit(object) for every object a builder made from its description, in no set order.
// The builder's list goes even when visit throws.
template <class Visit>
void forEachObject(GtkBuilder* builder, Visit&& visit) {
    const std::unique_ptr<GSList, decltype(&g_slist_free)> objects(gtk_builder_get_objects(builder),
                                                                   &g_slist_free);
    for (GSList* item = objects.get(); item != nullptr; item = item->next) {
        visit(static_cast<GObject*>(item->data));
    }
}

// The same for the widgets among them.
template <class Visit>
void forEachWidget(GtkBuilder* builder, Visit&& visit) {
    forEachObject(builder, [&visit](GObject* object) {
        if (GTK_IS_WIDGET(object)) {
            visit(GTK_WIDGET(object));
        }
    });
}

}  // namespace forms
