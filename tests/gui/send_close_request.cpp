// SPDX-License-Identifier: GPL-3.0-or-later
// send_close_request WINDOW-ID: asks an X window to close, as a window manager does. Xvfb runs
// no window manager, so the tests send the request themselves.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

#include "tests/gui/support/close_request.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: send_close_request WINDOW-ID\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("send_close_request: cannot open the display\n", stderr);
        return 1;
    }
    guitest::sendCloseRequest(display, std::strtoul(argv[1], nullptr, 0));
    XCloseDisplay(display);
    return 0;
}
