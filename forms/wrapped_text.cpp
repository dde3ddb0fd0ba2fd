// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/wrapped_text.hpp"

namespace forms {
namespace {

// Derives a widget type from GtkLabel that answers the toolkit's size questions itself: widths at
// once, without measuring the text, and heights through the label's own method. The height
// requests all end in one function, which puts in the requested width where none is given and
// calls the parent class through the pointer that initClass saves.
struct WrappedText {
    GtkLabel label;
};

struct WrappedTextClass {
    GtkLabelClass labelClass;
};

// Set by initClass, which GObject runs before the first instance exists, so the size methods can
// count on it.
GtkWidgetClass* labelClass = nullptr;

// Gives -1 where no width was requested.
gint requestedWidth(GtkWidget* text) {
    gint width = -1;
    gtk_widget_get_size_request(text, &width, nullptr);
    return width;
}

// No width of its own: the size request gives it.
void preferredWidth(GtkWidget* /*text*/, gint* least, gint* natural) {
    *least = 0;
    *natural = 0;
}

void preferredWidthForHeight(GtkWidget* text, gint /*height*/, gint* least, gint* natural) {
    preferredWidth(text, least, natural);
}

// A height asked for without a width is the height at the requested width.
void preferredHeightAndBaselineForWidth(GtkWidget* text, gint width, gint* least, gint* natural,
                                        gint* leastBaseline, gint* naturalBaseline) {
    // Called through the parent's class structure, since the widget's own entry holds this very
    // function and would recurse without end.
    labelClass->get_preferred_height_and_baseline_for_width(
        text, width >= 0 ? width : requestedWidth(text), least, natural, leastBaseline,
        naturalBaseline);
}

void preferredHeight(GtkWidget* text, gint* least, gint* natural) {
    // The -1 stands for no width and selects the requested one.
    preferredHeightAndBaselineForWidth(text, -1, least, natural, nullptr, nullptr);
}

void preferredHeightForWidth(GtkWidget* text, gint width, gint* least, gint* natural) {
    preferredHeightAndBaselineForWidth(text, width, least, natural, nullptr, nullptr);
}

void initClass(gpointer wrappedTextClass, gpointer /*unused*/) {
    labelClass = GTK_WIDGET_CLASS(g_type_class_peek_parent(wrappedTextClass));
    // The class structure starts as a copy of the parent's, so what is not replaced here still
    // behaves as in a label.
    GtkWidgetClass* widget = GTK_WIDGET_CLASS(wrappedTextClass);
    widget->get_preferred_width = preferredWidth;
    widget->get_preferred_width_for_height = preferredWidthForHeight;
    widget->get_preferred_height = preferredHeight;
    widget->get_preferred_height_for_width = preferredHeightForWidth;
    widget->get_preferred_height_and_baseline_for_width = preferredHeightAndBaselineForWidth;
}

GType wrappedTextType() {
    // A type name can be registered only once in a process; the static keeps the first result.
    static const GType type = g_type_register_static_simple(
        GTK_TYPE_LABEL, "KelmoraWrappedText", sizeof(WrappedTextClass), initClass,
        sizeof(WrappedText), nullptr, static_cast<GTypeFlags>(0));
    return type;
}

}  // namespace

GtkWidget* wrappedTextNew() {
    return GTK_WIDGET(g_object_new(wrappedTextType(), nullptr));
}

}  // namespace forms
