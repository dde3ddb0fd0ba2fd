// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

// Runs an action that GTK calls. A C++ exception must never unwind through GTK's C frames, so
// whatever the action throws ends here and goes to the sink.
void runGuarded(const std::function<void()>& action) noexcept;

}  // namespace forms
