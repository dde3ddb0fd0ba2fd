// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

namespace forms {

// The window class of form descriptions, "FormWindow": a GtkWindow with the settings a form needs
// that GtkWindow has no property for, and a "create" signal that the form emits once it is built.
//   left, top    position on the screen
//   color        background colour (a GdkRGBA such as "#a6caf0")
//   font-color   colour of the texts drawn on that background (text_style.hpp)
//   decorations  GdkWMDecoration flags asked of the window manager, e.g. "border|title|minimize"
//   functions    GdkWMFunction flags asked of the window manager, e.g. "move|minimize|close"
// The property names are spelt as GTK spells its own ("cursor-color"), the code says colour.
// The window keeps within the least and largest size it asks the window manager for, where a
// window manager gives it another size from outside (form_window.cpp says which do).
GType formWindowType();

void emitCreate(GtkWindow* window);

}  // namespace forms
