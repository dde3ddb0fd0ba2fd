#pragma once

#include <exception>
#include <functional>

namespace forms {

// Receives every exception that a callback from GTK lets escape.
using ExceptionSink = std::function<void(std::exception_ptr)>;

// Installs the sink; an empty one restores the default, which writes the message to stderr.
void setExceptionSink(ExceptionSink sink);

// Runs an action that GTK calls. A C++ exception must never unwind through GTK's C frames, so
// whatever the action throws ends here and goes to the sink.
void runGuarded(const std::function<void()>& action) noexcept;

}  // namespace forms
