// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/form.hpp"

#include <string>
#include <utility>

#include "forms/accessible_names.hpp"
#include "forms/builder_log.hpp"
#include "forms/builder_objects.hpp"
#include "forms/callback_guard.hpp"
#include "forms/cut_label_tooltips.hpp"
#include "forms/description_error.hpp"
#include "forms/form_window.hpp"
#include "forms/least_size.hpp"
#include "forms/screen_fit.hpp"
#include "forms/signal_wiring.hpp"
#include "forms/tab_order.hpp"
#include "forms/text_style.hpp"

namespace forms {
namespace {

GtkWindow* findFormWindow(GtkBuilder* builder) {
    GtkWindow* found = nullptr;
    int count = 0;
    forEachObject(builder, [&found, &count](GObject* object) {
        if (G_TYPE_CHECK_INSTANCE_TYPE(object, formWindowType())) {
            found = GTK_WINDOW(object);
            ++count;
        }
    });
    if (count != 1) {
        throw DescriptionError("a form description must hold exactly one FormWindow, not " +
                               std::to_string(count));
    }
    return found;
}

void build(GtkBuilder* builder, std::string_view description) {
    if (description.empty()) {
        throw DescriptionError("form description: empty");
    }
    // The toolkit reads its theme (its style sheet, the settings a desktop gives) when the first
    // widget is made. Reading it now, before the log collects, lets its complaints take GLib's
    // usual path: a theme that is missing or faulty is the desktop's matter, not a fault of the
    // description.
    gtk_settings_get_default();
    const BuilderLog log;
    GError* error = nullptr;
    if (gtk_builder_add_from_string(builder, description.data(), description.size(), &error) == 0) {
        const std::string message = error == nullptr ? "unreadable" : error->message;
        g_clear_error(&error);
        throw DescriptionError("form description: " + message);
    }
    if (!log.warnings().empty()) {
        throw DescriptionError("form description: " + log.warnings().front());
    }
}

gboolean closeRequested(GtkWidget* /*window*/, GdkEvent* /*event*/, gpointer form) {
    runGuarded([form] { static_cast<Form*>(form)->close(); });
    return TRUE;  // the form decides what closing means; GTK must not destroy the window
}

}  // namespace

Form::Form(HandlerLookup handlers) : handlers_(std::move(handlers)) {}

Form::~Form() {
    release();
}

// Toplevel windows belong to GTK, not to the builder; they go explicitly, built fully or not.
void Form::release() {
    if (builder_ == nullptr) {
        return;
    }
    forEachWidget(builder_, [](GtkWidget* widget) {
        if (GTK_IS_WINDOW(widget) && gtk_widget_is_toplevel(widget)) {
            gtk_widget_destroy(widget);
        }
    });
    g_object_unref(builder_);
    builder_ = nullptr;
    window_ = nullptr;
    texts_.reset();
    style_.reset();
}

void Form::load(std::string_view description) {
    formWindowType();  // GtkBuilder finds the class by name only once it is registered
    builder_ = gtk_builder_new();
    try {
        build(builder_, description);
        window_ = findFormWindow(builder_);
        name_ = objectName(G_OBJECT(window_));
        nameWidgetsByIds(builder_);
        bindControls();
        style_ = std::make_unique<FormStyle>(window_);
        texts_ = std::make_unique<TextStyles>(builder_, window_, *style_);
        applyLeastSizes(builder_, *style_);
        fitToScreen(builder_, window_, *texts_, *style_);
        applyTabOrder(builder_);
        nameAccessiblesByLabels(builder_);
        showWholeTextOfCutLabels(builder_);
        connectSignals(builder_, handlers_);
    } catch (...) {
        release();
        throw;
    }
    g_signal_connect(window_, "delete-event", G_CALLBACK(closeRequested), this);
    emitCreate(window_);
}

GtkWidget* Form::control(std::string_view name) const {
    return control(name, GTK_TYPE_WIDGET, "a control");
}

GtkEntry* Form::edit(std::string_view name) const {
    return GTK_ENTRY(control(name, GTK_TYPE_ENTRY, "an entry"));
}

GtkLabel* Form::label(std::string_view name) const {
    return GTK_LABEL(control(name, GTK_TYPE_LABEL, "a label"));
}

GtkToggleButton* Form::checkBox(std::string_view name) const {
    return GTK_TOGGLE_BUTTON(control(name, GTK_TYPE_CHECK_BUTTON, "a check box"));
}

GtkWidget* Form::control(std::string_view name, GType type, std::string_view kind) const {
    return controlNamed(builder_, std::string(name), name_, type, kind);
}

void Form::show() {
    gtk_widget_show_all(GTK_WIDGET(window_));
}

void Form::close() {
    gtk_widget_hide(GTK_WIDGET(window_));
    if (closeAction_) {
        closeAction_();
    }
}

void Form::setCloseAction(std::function<void()> action) {
    closeAction_ = std::move(action);
}

}  // namespace forms
