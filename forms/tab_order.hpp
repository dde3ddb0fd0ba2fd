// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

namespace forms {

// Sets the keyboard order of the controls in the description's "TabOrder" table (control,
// position): Tab moves through each container's listed children by rising position, Shift+Tab
// back.
// Throws DescriptionError for an unknown control.
void applyTabOrder(GtkBuilder* builder);

}  // namespace forms
