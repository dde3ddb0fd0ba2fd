// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/gui/support/events.hpp"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <thread>

namespace guitest {

// Drains GTK's event queue in step with the X server, and waits for a condition by testing it
// between such drains.
void processEvents() {
    for (int round = 0; round < 3; ++round) {
        // Handlers run below may send new requests, whose answers the next round's sync brings in.
        gdk_display_sync(gdk_display_get_default());
        while (gtk_events_pending() != FALSE) {
            gtk_main_iteration_do(FALSE);
        }
    }
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        processEvents();
        if (condition()) {
            return true;
        }
        // Looked at after the condition, so even a zero timeout tests it once.
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace guitest
