// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

namespace forms {

// A label that the description lets ellipsize (its "ellipsize" property) shows an ellipsis where
// its text does not fit its size; this gives it then a tooltip with the whole text, and none while
// the text fits. The label's text, and so what a screen reader reads, stays the whole text.
void showWholeTextOfCutLabels(GtkBuilder* builder);

}  // namespace forms
