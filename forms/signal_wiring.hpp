#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <string_view>

namespace forms {

// Finds a handler by the name a description gives it; empty when there is none of that name.
using HandlerLookup = std::function<std::function<void()>(std::string_view name)>;

// Connects every <signal name="..." handler="..."/> of the description to the handler that the
// lookup finds by name. Each call runs guarded (callback_guard.hpp). Throws DescriptionError for
// a handler name the lookup does not know or a signal that its object does not have.
void connectSignals(GtkBuilder* builder, const HandlerLookup& lookup);

}  // namespace forms
