#pragma once

#include <gtk/gtk.h>

#include <string_view>

namespace guitest {

// The widget at or below root whose description id or widget name is `name`; nullptr if none.
GtkWidget* findWidget(GtkWidget* root, std::string_view name);

// The visible toplevel window with that id, widget name or title; nullptr if none.
GtkWidget* findToplevel(std::string_view name);

}  // namespace guitest
