// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace forms {

// Runs an action once, after the program's first window has drawn its first frame and the frame
// has gone to the X server: for start-up work that nothing on the screen waits for, so that the
// window does not wait for it either. The action runs guarded (callback_guard.hpp).
void runAfterFirstFrame(std::function<void()> action);

}  // namespace forms
