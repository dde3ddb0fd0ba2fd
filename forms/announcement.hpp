// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <string>

namespace forms {

// Has a screen reader say the text that composeText() gives, now, whatever control has the
// focus, without moving it and without changing anything on the window: a notification of the
// window appears to assistive technologies (role "notification", named by the text). The
// accessibility bridge, which the toolkit loads itself, passes it on to the accessibility bus
// for whichever screen reader listens; where the bridge does not run (NO_AT_BRIDGE=1, no
// accessibility bus) nothing leaves the program. The program cannot cheaply tell whether a screen
// reader listens, and one started after it must hear the next result all the same: the text is
// always composed and the notification always raised, which costs microseconds.
void announce(GtkWindow* window, const std::function<std::string()>& composeText);

}  // namespace forms
