// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

namespace forms {

// Sets the keyboard order of the controls in the description's "TabOrder" table (control,
// position): the focus chain of each container holds its listed children by rising position.
// Throws DescriptionError for an unknown control.
void applyTabOrder(GtkBuilder* builder);

}  // namespace forms
