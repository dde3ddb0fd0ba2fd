// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/accessible_names.hpp"

#include <string>

#include "forms/builder_objects.hpp"

namespace forms {
namespace {

// Joins the targets' names with single spaces in relation order and skips a null or empty one:
// "CO", "" and "%" give "CO %". The result is empty when no target has a name.
std::string namesOfTargets(AtkRelation* relation) {
    std::string names;
    // The array still belongs to the relation, so it is not freed here.
    GPtrArray* targets = atk_relation_get_target(relation);
    for (guint i = 0; i < targets->len; ++i) {
        const gchar* name = atk_object_get_name(ATK_OBJECT(g_ptr_array_index(targets, i)));
        if (name != nullptr && *name != '\0') {
            names += names.empty() ? name : std::string(" ") + name;
        }
    }
    return names;
}

void nameByLabels(GtkWidget* widget) {
    AtkObject* accessible = gtk_widget_get_accessible(widget);
    const gchar* own = atk_object_get_name(accessible);
    if (own != nullptr && *own != '\0') {
        return;
    }
    // This returns a reference of our own, while labelledBy is only borrowed from the set, so the
    // set is released after the last use of labelledBy.
    AtkRelationSet* relations = atk_object_ref_relation_set(accessible);
    AtkRelation* labelledBy =
        atk_relation_set_get_relation_by_type(relations, ATK_RELATION_LABELLED_BY);
    if (labelledBy != nullptr) {
        const std::string names = namesOfTargets(labelledBy);
        if (!names.empty()) {
            atk_object_set_name(accessible, names.c_str());
        }
    }
    g_object_unref(relations);
}

}  // namespace

void nameAccessiblesByLabels(GtkBuilder* builder) {
    forEachWidget(builder, nameByLabels);
}

}  // namespace forms
