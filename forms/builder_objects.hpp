// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

#include <memory>
#include <string>
#include <string_view>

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

// The control that the description names so, where a table or a form (`namedIn`) names it.
// Throws DescriptionError "<namedIn>: no control named <name>" when the description has no such
// widget, and "<name> is not <kind>" (kind such as "an entry") when it is not of that type.
GtkWidget* controlNamed(GtkBuilder* builder, const std::string& name, std::string_view namedIn,
                        GType type = GTK_TYPE_WIDGET, std::string_view kind = "a control");

// Every widget that the description names takes that id as its widget name, by which style
// rules (form_style.hpp) and assistive tools find it.
void nameWidgetsByIds(GtkBuilder* builder);

// An object's id in the description, or its type's name when it has none.
std::string objectName(GObject* object);

// The label in which a button or check box shows its caption; the control makes it itself, so
// the description does not name it. nullptr for any other control.
GtkWidget* captionLabel(GtkWidget* control);

}  // namespace forms
