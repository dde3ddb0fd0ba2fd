// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>

namespace guitest {

// Lets GTK handle everything the X server has for it, including the answers to what this
// process has just sent.
void processEvents();

// Processes events until the condition holds or the time is up; returns the condition.
bool waitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(5));

}  // namespace guitest
