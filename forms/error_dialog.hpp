// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

#include <string>
#include <string_view>

namespace forms {

enum class ErrorAnswer { Ignore, Abort };

// Shows the modal error dialog, centred on the screen and kept above the other windows, and waits
// for the answer: "Abort", or OK (the default), Escape or closing the dialog, which all ignore the
// error. The text is shown as plain text, wrapped even inside long words, and scrolls when it is
// too long for the screen. Tab stops are OK and "Abort", and the text only when it scrolls (the
// arrow keys then scroll it). Screen readers see an alert whose description is the text.
// Widget names for finding it: "ErrorText", "ErrorTextScroll", "OkButton", "AbortButton".
ErrorAnswer runErrorDialog(GtkWindow* parent, const std::string& title, const std::string& text);

// The dialog's text for an exception's message: the message as a sentence, an empty line and the
// two choices. The message is taken as it is: no markup, no format directives.
std::string errorDialogText(std::string_view message);

}  // namespace forms
