#include "forms/design_colours.hpp"

#include <initializer_list>

#include "forms/builder_objects.hpp"

namespace forms {
namespace {

bool insideButton(GtkWidget* widget) {
    for (GtkWidget* parent = gtk_widget_get_parent(widget); parent != nullptr;
         parent = gtk_widget_get_parent(parent)) {
        if (GTK_IS_BUTTON(parent)) {
            return true;
        }
    }
    return false;
}

bool hasOwnColour(GtkWidget* widget) {
    return (gtk_widget_get_modifier_style(widget)->color_flags[GTK_STATE_NORMAL] & GTK_RC_FG) != 0;
}

void giveColourUnlessOwn(GtkWidget* widget, const GdkColor& colour) {
    if (!hasOwnColour(widget)) {
        setTextColour(widget, colour);
    }
}

}  // namespace

void setTextColour(GtkWidget* widget, const GdkColor& colour) {
    for (const GtkStateType state : {GTK_STATE_NORMAL, GTK_STATE_ACTIVE}) {
        gtk_widget_modify_fg(widget, state, &colour);
        gtk_widget_modify_text(widget, state, &colour);
    }
}

bool textLiesOnFormBackground(GtkWidget* control) {
    if (GTK_IS_TOGGLE_BUTTON(control)) {
        // Drawn as a check box (caption beside an indicator) or as a pushed-in button face.
        return gtk_toggle_button_get_mode(GTK_TOGGLE_BUTTON(control)) != FALSE;
    }
    if (GTK_IS_BUTTON(control) || GTK_IS_ENTRY(control)) {
        return false;
    }
    return GTK_IS_LABEL(control) && !insideButton(control);
}

void applyFormFontColour(GtkBuilder* builder, GtkWindow* form) {
    GdkColor* colour = nullptr;
    g_object_get(form, "font-color", &colour, nullptr);
    if (colour == nullptr) {
        return;
    }
    forEachWidget(builder, [colour](GtkWidget* control) {
        if (!textLiesOnFormBackground(control)) {
            return;
        }
        giveColourUnlessOwn(control, *colour);
        // A check box shows its caption in a label of its own.
        if (GTK_IS_BIN(control) && gtk_bin_get_child(GTK_BIN(control)) != nullptr) {
            giveColourUnlessOwn(gtk_bin_get_child(GTK_BIN(control)), *colour);
        }
    });
    gdk_color_free(colour);
}

}  // namespace forms
