#include "forms/form.hpp"

#include <string>
#include <utility>

#include "forms/accessible_names.hpp"
#include "forms/builder_log.hpp"
#include "forms/builder_objects.hpp"
#include "forms/callback_guard.hpp"
#include "forms/description_error.hpp"
#include "forms/design_colours.hpp"
#include "forms/font_table.hpp"
#include "forms/form_window.hpp"
#include "forms/screen_fit.hpp"
#include "forms/signal_wiring.hpp"
#include "forms/tab_order.hpp"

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
        throw DescriptionError("a form description must hold exactly one FormsForm, not " +
                               std::to_string(count));
    }
    return found;
}

void build(GtkBuilder* builder, std::string_view description) {
    if (description.empty()) {
        throw DescriptionError("form description: empty");
    }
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
}

void Form::load(std::string_view description) {
    formWindowType();  // GtkBuilder finds the class by name only once it is registered
    builder_ = gtk_builder_new();
    try {
        build(builder_, description);
        window_ = findFormWindow(builder_);
        applyFonts(builder_);
        fitToScreen(builder_, window_);
        applyFormFontColour(builder_, window_);
        applyTabOrder(builder_);
        nameAccessiblesByLabels(builder_);
        connectSignals(builder_, [this](std::string_view name) { return handler(name); });
    } catch (...) {
        release();
        throw;
    }
    g_signal_connect(window_, "delete-event", G_CALLBACK(closeRequested), this);
    emitCreate(window_);
}

GtkWidget* Form::control(std::string_view name) const {
    GObject* object =
        builder_ == nullptr ? nullptr : gtk_builder_get_object(builder_, std::string(name).c_str());
    if (object == nullptr || !GTK_IS_WIDGET(object)) {
        throw DescriptionError("the form has no control named " + std::string(name));
    }
    return GTK_WIDGET(object);
}

GtkEntry* Form::edit(std::string_view name) const {
    GtkWidget* widget = control(name);
    if (!GTK_IS_ENTRY(widget)) {
        throw DescriptionError(std::string(name) + " is not an entry");
    }
    return GTK_ENTRY(widget);
}

GtkLabel* Form::label(std::string_view name) const {
    GtkWidget* widget = control(name);
    if (!GTK_IS_LABEL(widget)) {
        throw DescriptionError(std::string(name) + " is not a label");
    }
    return GTK_LABEL(widget);
}

GtkToggleButton* Form::checkBox(std::string_view name) const {
    GtkWidget* widget = control(name);
    if (!GTK_IS_CHECK_BUTTON(widget)) {
        throw DescriptionError(std::string(name) + " is not a check box");
    }
    return GTK_TOGGLE_BUTTON(widget);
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

std::function<void()> Form::handler(std::string_view /*name*/) {
    return {};
}

}  // namespace forms
