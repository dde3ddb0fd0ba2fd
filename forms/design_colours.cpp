/*
 * Finds the texts that lie on the form's own background and paints them in the form's font colour.
 * applyFormFontColour walks the builder's widgets, lets textOnFormBackground pick the label to
 * colour, if there is one, and passes over labels that already have a colour. Colours set on
 * single labels must therefore be in place before it runs.
 */
#include "forms/design_colours.hpp"

#include <initializer_list>

#include "forms/builder_objects.hpp"

namespace forms {
namespace {

bool insideButton(GtkWidget* widget) {
    // Looks at all ancestors, not just the parent, because a button may hold its label inside a
    // box.
    for (GtkWidget* parent = gtk_widget_get_parent(widget); parent != nullptr;
         parent = gtk_widget_get_parent(parent)) {
        if (GTK_IS_BUTTON(parent)) {
            return true;
        }
    }
    return false;
}

bool hasOwnColour(GtkWidget* widget) {
    // The modifier style holds only colours set on this widget by code, not the theme's.
    // setTextColour sets this flag too, so a second applyFormFontColour leaves the texts it has
    // coloured unchanged.
    return (gtk_widget_get_modifier_style(widget)->color_flags[GTK_STATE_NORMAL] & GTK_RC_FG) != 0;
}

}  // namespace

void setTextColour(GtkWidget* widget, const GdkColor& colour) {
    for (const GtkStateType state : {GTK_STATE_NORMAL, GTK_STATE_ACTIVE}) {
        gtk_widget_modify_fg(widget, state, &colour);
        gtk_widget_modify_text(widget, state, &colour);
    }
}

GtkWidget* textOnFormBackground(GtkWidget* control) {
    if (GTK_IS_TOGGLE_BUTTON(control)) {
        // Drawn as a check box (caption beside an indicator) or as a pushed-in button face.
        if (gtk_toggle_button_get_mode(GTK_TOGGLE_BUTTON(control)) == FALSE) {
            return nullptr;
        }
        GtkWidget* caption = gtk_bin_get_child(GTK_BIN(control));
        return caption != nullptr && GTK_IS_LABEL(caption) ? caption : nullptr;
    }
    return GTK_IS_LABEL(control) && !insideButton(control) ? control : nullptr;
}

void applyFormFontColour(GtkBuilder* builder, GtkWindow* form) {
    GdkColor* colour = nullptr;
    // The property comes back as a copy, which must be freed once the walk is over.
    g_object_get(form, "font-color", &colour, nullptr);
    if (colour == nullptr) {
        return;
    }
    forEachWidget(builder, [colour](GtkWidget* control) {
        GtkWidget* text = textOnFormBackground(control);
        if (text != nullptr && !hasOwnColour(text)) {
            setTextColour(text, *colour);
        }
    });
    gdk_color_free(colour);
}

}  // namespace forms
