// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/callback_guard.hpp"

#include <cstdio>
#include <stdexcept>
#include <utility>

namespace forms {
namespace {

// Built at the first call, so the sink exists however early a caller asks for it. It starts empty,
// which makes runGuarded write to stderr.
ExceptionSink& currentSink() {
    static ExceptionSink sink;
    return sink;
}

void writeToStderr(const std::exception_ptr& error) noexcept {
    try {
        std::fprintf(stderr, "unhandled exception: %s\n", messageOf(error).c_str());
    } catch (...) {
        std::fputs("unhandled exception\n", stderr);  // no memory left for the message
    }
}

}  // namespace

std::string messageOf(const std::exception_ptr& error) {
    try {
        // Rethrowing is how the stored exception's type is found out; the pointer must not be
        // null.
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return caught.what();
    } catch (...) {
        return "Unknown exception";
    }
}

void setExceptionSink(ExceptionSink sink) {
    currentSink() = std::move(sink);
}

void runGuarded(const Action& action) noexcept {
    try {
        action();
    } catch (...) {
        // Taken before the inner try, because in the inner handler the current exception is the
        // one the sink threw. When the sink fails, its own error goes to stderr in place of the
        // action's.
        const std::exception_ptr error = std::current_exception();
        try {
            if (currentSink()) {
                currentSink()(error);
            } else {
                writeToStderr(error);
            }
        } catch (...) {
            writeToStderr(std::current_exception());
        }
    }
}

// Each pointer made here needs exactly one deleteAction; runActionGuarded only borrows it, so a
// repeating callback may run it many times.
gpointer newAction(Action action) {
    return new Action(std::move(action));
}

void runActionGuarded(gpointer action) noexcept {
    runGuarded(*static_cast<const Action*>(action));
}

void deleteAction(gpointer action) {
    delete static_cast<Action*>(action);
}

}  // namespace forms
