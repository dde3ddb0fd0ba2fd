// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

namespace forms {

// Keeps every text of a form within its room where the desktop lacks the fonts the form is laid
// out for and fontconfig's nearest match for a family is wider or taller. The room of a label
// that keeps its size is its box; a label sized to its text, a button and a check box may reach
// as far as the next control to their right on their line, or the window's edge. A text that
// overflows its room is drawn in a font just small enough to fit; every other text keeps the
// font its description gives it, so a desktop with the form's own fonts sees no change at all.
// Texts in ellipsized labels are the program's results, which the ellipsis keeps whole.
//
// Called whenever the form is laid out at a scale, after its places, sizes and fonts are
// scaled (screen_fit.hpp): each time it starts from the fonts as given.
void fitTexts(GtkWindow* form);

}  // namespace forms
