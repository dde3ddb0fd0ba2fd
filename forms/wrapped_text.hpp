// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

namespace forms {

// A label whose text wraps at the width of its size request, which is its least and natural
// width alike. A plain wrapping label measures its least width by breaking the text wherever it
// may, which takes over a second for a pasted word of 5,000 letters, and does so again at every
// change of focus or state in its window.
GtkWidget* wrappedTextNew();

}  // namespace forms
