// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <span>
#include <string_view>
#include <type_traits>

namespace forms {

// One of a form class's handlers: the name by which its description names the handler, and the
// member function that handles the event.
template <class T>
struct Handler {
    std::string_view name;
    void (T::*method)();
};

// Finds a handler by the name a description gives it; empty when there is none of that name.
using HandlerLookup = std::function<std::function<void()>(std::string_view name)>;

// A form class's list of handlers, bound to the form. The list outlives the form.
template <class T>
HandlerLookup handlersOf(T& form, std::type_identity_t<std::span<const Handler<T>>> handlers) {
    return [&form, handlers](std::string_view name) -> std::function<void()> {
        for (const Handler<T>& entry : handlers) {
            if (entry.name == name) {
                return [&form, method = entry.method] { (form.*method)(); };
            }
        }
        return {};
    };
}

// Connects every <signal name="..." handler="..."/> of the description to the handler that the
// lookup finds by name. Each call runs guarded (callback_guard.hpp). Throws DescriptionError for
// a handler name the lookup does not know or a signal that its object does not have.
void connectSignals(GtkBuilder* builder, const HandlerLookup& lookup);

}  // namespace forms
