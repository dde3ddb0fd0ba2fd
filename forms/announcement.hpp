// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <string>

namespace forms {

// Whether a screen reader could hear an announcement from this window: only where an
// accessibility module such as gail gives the window an accessible of GTK's own. Costs one
// lookup, so that a desktop without a screen reader pays nothing for announcements.
bool announcementsHeard(GtkWindow* window);

// Has a screen reader say the text that composeText() gives, now, whatever control has the
// focus, without moving it and without changing anything on the window: a notification of the
// window appears to assistive technologies (role "notification", named by the text). Where
// announcementsHeard() is false, nothing happens and the text is not composed.
void announce(GtkWindow* window, const std::function<std::string()>& composeText);

}  // namespace forms
