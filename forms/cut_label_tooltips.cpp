// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/cut_label_tooltips.hpp"

#include "forms/builder_objects.hpp"

namespace forms {
namespace {

// GTK's own test when it lays the label out: the text's natural width against the width the label
// has for it.
bool textIsCut(GtkLabel* label) {
    PangoLayout* whole = pango_layout_copy(gtk_label_get_layout(label));
    pango_layout_set_width(whole, -1);
    PangoRectangle extent{};
    pango_layout_get_extents(whole, nullptr, &extent);
    g_object_unref(whole);
    return extent.width > gtk_widget_get_allocated_width(GTK_WIDGET(label)) * PANGO_SCALE;
}

void updateTooltip(GtkLabel* label) {
    const gchar* wanted = textIsCut(label) ? gtk_label_get_text(label) : nullptr;
    gchar* shown = gtk_widget_get_tooltip_text(GTK_WIDGET(label));
    if (g_strcmp0(shown, wanted) != 0) {
        gtk_widget_set_tooltip_text(GTK_WIDGET(label), wanted);  // plain text, never markup
    }
    g_free(shown);
}

// Both run after the label has handled the change: a new text, or a new size or font.
void textChanged(GObject* label, GParamSpec* /*property*/, gpointer /*unused*/) {
    updateTooltip(GTK_LABEL(label));
}

void laidOut(GtkWidget* label, GtkAllocation* /*allocation*/, gpointer /*unused*/) {
    updateTooltip(GTK_LABEL(label));
}

}  // namespace

void showWholeTextOfCutLabels(GtkBuilder* builder) {
    forEachWidget(builder, [](GtkWidget* widget) {
        if (!GTK_IS_LABEL(widget) ||
            gtk_label_get_ellipsize(GTK_LABEL(widget)) == PANGO_ELLIPSIZE_NONE) {
            return;
        }
        g_signal_connect(widget, "notify::label", G_CALLBACK(textChanged), nullptr);
        g_signal_connect_after(widget, "size-allocate", G_CALLBACK(laidOut), nullptr);
    });
}

}  // namespace forms
