// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <glib.h>

#include <exception>
#include <functional>
#include <string>

namespace forms {

// Receives every exception that a callback from GTK lets escape.
using ExceptionSink = std::function<void(std::exception_ptr)>;

// Installs the sink; an empty one restores the default, which writes the message to stderr.
void setExceptionSink(ExceptionSink sink);

// What an exception that reached the sink says: what() of a standard exception, otherwise
// "Unknown exception".
std::string messageOf(const std::exception_ptr& error);

// What GTK calls back.
using Action = std::function<void()>;

// Runs an action that GTK calls. A C++ exception must never unwind through GTK's C frames, so
// whatever the action throws ends here and goes to the sink.
void runGuarded(const Action& action) noexcept;

// An action handed to GTK as a callback's data: made on the heap (newAction), run guarded from
// the callback (runActionGuarded), deleted by GTK when it lets the callback go (deleteAction, a
// GDestroyNotify).
gpointer newAction(Action action);
void runActionGuarded(gpointer action) noexcept;
void deleteAction(gpointer action);

}  // namespace forms
