// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <X11/Xlib.h>

namespace guitest {

// Sends the window the WM_DELETE_WINDOW request by which a window manager asks it to close.
void sendCloseRequest(Display* display, Window window);

}  // namespace guitest
