// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/builder_objects.hpp"

#include "forms/description_error.hpp"

namespace forms {

GtkWidget* controlNamed(GtkBuilder* builder, const std::string& name, std::string_view namedIn,
                        GType type, std::string_view kind) {
    // A null builder ends in the same DescriptionError as an unknown name or an object that is no
    // widget, such as a list store.
    GObject* object = builder == nullptr ? nullptr : gtk_builder_get_object(builder, name.c_str());
    if (object == nullptr || !GTK_IS_WIDGET(object)) {
        throw DescriptionError(std::string(namedIn) + ": no control named " + name);
    }
    // The default type skips this test, since the object is already known to be a widget. Derived
    // types pass: a check box is accepted where GTK_TYPE_BUTTON is asked for.
    if (type != GTK_TYPE_WIDGET && !G_TYPE_CHECK_INSTANCE_TYPE(object, type)) {
        throw DescriptionError(name + " is not " + std::string(kind));
    }
    return GTK_WIDGET(object);
}

void nameWidgetsByIds(GtkBuilder* builder) {
    forEachWidget(builder, [](GtkWidget* widget) {
        const gchar* id = gtk_buildable_get_name(GTK_BUILDABLE(widget));
        // GtkBuilder names the objects that the description leaves unnamed itself.
        if (id != nullptr && !g_str_has_prefix(id, "___")) {
            gtk_widget_set_name(widget, id);
        }
    });
}

std::string objectName(GObject* object) {
    const gchar* name =
        GTK_IS_BUILDABLE(object) ? gtk_buildable_get_name(GTK_BUILDABLE(object)) : nullptr;
    // Both names are borrowed from GTK or GObject; the returned string is a copy and may outlive
    // the object.
    return name == nullptr ? G_OBJECT_TYPE_NAME(object) : name;
}

GtkWidget* captionLabel(GtkWidget* control) {
    // Check boxes pass too, as their class derives from GtkButton. The child can still be missing,
    // or be a box or an image instead of a label.
    if (!GTK_IS_BUTTON(control)) {
        return nullptr;
    }
    GtkWidget* caption = gtk_bin_get_child(GTK_BIN(control));
    return caption != nullptr && GTK_IS_LABEL(caption) ? caption : nullptr;
}

}  // namespace forms
