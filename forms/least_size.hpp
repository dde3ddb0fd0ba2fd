// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

#include "forms/form_style.hpp"

namespace forms {

// Least sizes. The size that a description gives a control is the least it gets: the toolkit
// takes a size request as a least size and lets a control ask for more where its theme and fonts
// need more, so that no theme cuts a button's or a check box's caption off. A theme also gives
// entries a least size of its own, larger than many designs' (a width for some twenty
// characters, a height for large touch targets): an entry that its description sizes drops the
// theme's least width and height and its vertical padding, and still grows where its font needs
// more room than the design gives it. A label given a width keeps it: it wraps or cuts its text
// within that width, and asks for no more.
void applyLeastSizes(GtkBuilder* builder, FormStyle& style);

}  // namespace forms
