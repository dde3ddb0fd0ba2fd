// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

namespace forms {

// Gives each control that the description labels by others (a "labelled-by" relation) and that
// has no accessible name of its own the names of its labels, so that a screen reader announces an
// entry by its caption. The toolkit gives every widget its accessible, whether or not a screen
// reader runs.
void nameAccessiblesByLabels(GtkBuilder* builder);

}  // namespace forms
