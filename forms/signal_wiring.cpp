// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/signal_wiring.hpp"

#include <exception>
#include <string>
#include <utility>

#include "forms/builder_objects.hpp"
#include "forms/callback_guard.hpp"
#include "forms/description_error.hpp"

namespace forms {
namespace {

// Turns each signal that the builder's description names into a closure that owns one action. The
// builder calls back once per signal; each callback looks up the handler, wraps it and connects it
// by signal id. A Wiring on the caller's stack carries the lookup in and the first exception out,
// so it is needed only while the builder call runs.
struct Wiring {
    const HandlerLookup* lookup;
    std::exception_ptr error;  // the first fault; nothing may be thrown through GTK meanwhile
};

// Runs when the closure is finalized, once nothing refers to it any more, so the action lives as
// long as its connection.
void deleteClosureAction(gpointer action, GClosure* /*closure*/) {
    deleteAction(action);
}

// Handlers take no arguments, so one marshaller serves every signal whatever its parameters.
void callAction(GClosure* closure, GValue* returnValue, guint /*count*/, const GValue* /*params*/,
                gpointer /*hint*/, gpointer /*marshalData*/) {
    runActionGuarded(closure->data);
    // FALSE from an event signal lets its emission go on to further handlers; signals without a
    // boolean result are left alone.
    if (returnValue != nullptr && G_VALUE_HOLDS_BOOLEAN(returnValue)) {
        g_value_set_boolean(returnValue, FALSE);
    }
}

void connectOne(GObject* object, const gchar* signal, const gchar* handler, GConnectFlags flags,
                const HandlerLookup& lookup) {
    guint signalId = 0;
    GQuark detail = 0;
    // Both checks come before anything is allocated, so a throw leaves no closure or action
    // behind.
    if (g_signal_parse_name(signal, G_OBJECT_TYPE(object), &signalId, &detail, FALSE) == FALSE) {
        throw DescriptionError(objectName(object) + " has no signal \"" + signal + "\"");
    }
    Action action = lookup(handler);
    if (!action) {
        throw DescriptionError("no handler named \"" + std::string(handler) + "\" for \"" + signal +
                               "\" of " + objectName(object));
    }
    GClosure* closure = g_closure_new_simple(sizeof(GClosure), newAction(std::move(action)));
    g_closure_add_finalize_notifier(closure, closure->data, deleteClosureAction);
    g_closure_set_marshal(closure, callAction);
    g_signal_connect_closure_by_id(object, signalId, detail, closure,
                                   (flags & G_CONNECT_AFTER) != 0 ? TRUE : FALSE);
}

void connectFromBuilder(GtkBuilder* /*builder*/, GObject* object, const gchar* signal,
                        const gchar* handler, GObject* /*connectObject*/, GConnectFlags flags,
                        gpointer data) {
    auto* wiring = static_cast<Wiring*>(data);
    // After a fault the remaining signals are skipped; those already connected stay connected.
    if (wiring->error) {
        return;
    }
    try {
        connectOne(object, signal, handler, flags, *wiring->lookup);
    } catch (...) {
        wiring->error = std::current_exception();
    }
}

}  // namespace

void connectSignals(GtkBuilder* builder, const HandlerLookup& lookup) {
    Wiring wiring{&lookup, nullptr};
    gtk_builder_connect_signals_full(builder, connectFromBuilder, &wiring);
    if (wiring.error) {
        std::rethrow_exception(wiring.error);
    }
}

}  // namespace forms
