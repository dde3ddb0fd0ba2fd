#pragma once

#include <gtk/gtk.h>

#include <string>

namespace forms {

enum class ErrorAnswer { Ignore, Abort };

// Shows the modal error dialog, centred on the screen and kept above the other windows, and waits
// for the answer: "Abort", or OK (the default), Escape or closing the dialog, which all ignore the
// error. The text is shown as plain text, wrapped even inside long words, and scrolls when it is
// too long for the screen. Widget names for finding it: "ErrorText", "OkButton", "AbortButton".
ErrorAnswer runErrorDialog(GtkWindow* parent, const std::string& title, const std::string& text);

}  // namespace forms
