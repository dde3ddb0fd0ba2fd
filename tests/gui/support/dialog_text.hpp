// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

#include <string>

namespace guitest {

// The error dialog's message as the user sees it: its lines as wrapped, and of them the ones
// that the dialog and the screen show whole, without scrolling.
struct ShownText {
    int lines = 0;
    int wholeLines = 0;
    bool scrolls = false;  // the text's pane has more than it shows
    int dialogWidth = 0;
};
ShownText shownText(GtkWidget* dialog);

// The width of a plain GTK message dialog with the same text and buttons, as the toolkit lays it
// out at the screen's present resolution.
int plainMessageDialogWidth(const std::string& text);

}  // namespace guitest
