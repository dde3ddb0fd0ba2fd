// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/description_table.hpp"

#include "forms/description_error.hpp"

namespace forms {

DescriptionTable::DescriptionTable(GtkBuilder* builder, const char* id,
                                   std::initializer_list<GType> columns) {
    GObject* object = gtk_builder_get_object(builder, id);
    // A missing table leaves model_ null, so rows() gives 0 and a loop over the rows does nothing.
    if (object == nullptr) {
        return;
    }
    if (!GTK_IS_LIST_STORE(object)) {
        throw DescriptionError(std::string("table ") + id + " is not a GtkListStore");
    }
    // Borrowed from the builder without a reference of its own: the store must stay alive as long
    // as this table is read.
    model_ = GTK_TREE_MODEL(object);
    // The count is compared first, so that the loop never asks for a column the store lacks: with
    // 2 columns in the store and 3 types given, fits is false at once and no type is looked up.
    bool fits = gtk_tree_model_get_n_columns(model_) == static_cast<int>(columns.size());
    int column = 0;
    for (const GType type : columns) {
        fits = fits && gtk_tree_model_get_column_type(model_, column++) == type;
    }
    if (!fits) {
        throw DescriptionError(std::string("table ") + id + " has the wrong columns");
    }
}

int DescriptionTable::rows() const {
    return model_ == nullptr ? 0 : gtk_tree_model_iter_n_children(model_, nullptr);
}

// Needs a table that was found and a row from 0 to rows() - 1; otherwise the iterator points at no
// row.
GtkTreeIter DescriptionTable::rowAt(int row) const {
    GtkTreeIter iter{};
    gtk_tree_model_iter_nth_child(model_, &iter, nullptr, row);
    return iter;
}

std::string DescriptionTable::text(int row, int column) const {
    GtkTreeIter iter = rowAt(row);
    gchar* value = nullptr;
    // GTK hands out a copy of the string, freed below. The column must be one declared as
    // G_TYPE_STRING, since GTK writes a pointer here.
    gtk_tree_model_get(model_, &iter, column, &value, -1);
    std::string result = value == nullptr ? std::string() : std::string(value);
    g_free(value);
    return result;
}

int DescriptionTable::number(int row, int column) const {
    GtkTreeIter iter = rowAt(row);
    gint value = 0;
    gtk_tree_model_get(model_, &iter, column, &value, -1);
    return value;
}

}  // namespace forms
