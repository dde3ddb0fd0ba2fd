#pragma once

#include <functional>
#include <span>
#include <string_view>

namespace forms {

// One entry of a form class's handler table: the name by which its description names the
// handler, and the member function that handles the event.
template <class T>
struct Handler {
    std::string_view name;
    void (T::*method)();
};

// The handler of that name in a form class's table, bound to the form; empty when there is none.
template <class T>
std::function<void()> bindHandler(T& form, std::span<const Handler<T>> table,
                                  std::string_view name) {
    for (const Handler<T>& entry : table) {
        if (entry.name == name) {
            return [&form, method = entry.method] { (form.*method)(); };
        }
    }
    return {};
}

}  // namespace forms
