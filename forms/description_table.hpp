// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

#include <initializer_list>
#include <string>

namespace forms {

// A table that a form description keeps as data: a GtkListStore with <data> rows.
class DescriptionTable {
public:
    // The table with that id, or an empty one when the description has none. Throws
    // DescriptionError when it is not a list of the column types given.
    DescriptionTable(GtkBuilder* builder, const char* id, std::initializer_list<GType> columns);

    int rows() const;
    std::string text(int row, int column) const;  // an unset cell is ""
    int number(int row, int column) const;

private:
    GtkTreeIter rowAt(int row) const;

    GtkTreeModel* model_ = nullptr;
};

}  // namespace forms
