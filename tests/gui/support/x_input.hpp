// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <X11/Xlib.h>
#include <gtk/gtk.h>

#include <string_view>

namespace guitest {

// Real input through the X server (XTest): the server routes it as it would a user's.

// Raises the widget's window, moves the pointer to the middle of the widget and clicks the
// first button. A button's click returns once its handlers have run, another control's once it
// has the focus where it takes it (or after two seconds).
void click(GtkWidget* widget);
// The same, leaving the events to whichever main loop runs next.
void sendClick(GtkWidget* widget);

// Gives the window the X input focus, as a window manager would on a click into it.
void focusWindow(GtkWindow* window);

void pressKey(KeySym key, bool shift = false);
// The same, leaving the events to whichever main loop runs next.
void sendKey(KeySym key, bool shift = false);

// The key with Control held, as for Ctrl+V.
void pressControlKey(KeySym key);

// Types plain ASCII text key by key into whatever has the keyboard focus.
void typeText(std::string_view text);

// Asks the window to close as a window manager does (WM_DELETE_WINDOW).
void requestClose(GtkWindow* window);

}  // namespace guitest
