#include "forms/callback_guard.hpp"

#include <cstdio>
#include <stdexcept>
#include <utility>

namespace forms {
namespace {

ExceptionSink& currentSink() {
    static ExceptionSink sink;
    return sink;
}

void writeToStderr(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        std::fprintf(stderr, "unhandled exception: %s\n", caught.what());
    } catch (...) {
        std::fputs("unhandled exception\n", stderr);
    }
}

}  // namespace

void setExceptionSink(ExceptionSink sink) {
    currentSink() = std::move(sink);
}

void runGuarded(const std::function<void()>& action) noexcept {
    try {
        action();
    } catch (...) {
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

}  // namespace forms
