// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/error_dialog.hpp"

#include <gdk/gdkkeysyms.h>

#include <algorithm>

#include "forms/screen_changes.hpp"
#include "forms/screen_resolution.hpp"
#include "forms/window_fit.hpp"
#include "forms/wrapped_text.hpp"

namespace forms {
namespace {

constexpr gint kAbortResponse = 1;
// Pixels at 96 dpi; the text wraps at this width, which grows with the desktop's resolution as a
// message dialog's width grows with its font.
constexpr gint kTextWidth = 440;
constexpr gint kSpacing = 12;
constexpr const char* kErrorIcon = "dialog-error";
// Pango's word wrapping takes quadratic time over one long word (seconds for a pasted entry of
// 60,000 letters); a text this long wraps at any character instead.
constexpr std::size_t kWordWrapLimit = 10000;

// A line up or down at once: the toolkit's own scrolling glides there over several frames.
gboolean scrollByArrowKey(GtkWidget* scrolled, GdkEventKey* key, gpointer /*unused*/) {
    double lines = 0;
    switch (key->keyval) {
        case GDK_KEY_Up:
        case GDK_KEY_KP_Up:
            lines = -1;
            break;
        case GDK_KEY_Down:
        case GDK_KEY_KP_Down:
            lines = 1;
            break;
        default:
            return FALSE;
    }
    GtkAdjustment* text = gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(scrolled));
    const double last = gtk_adjustment_get_upper(text) - gtk_adjustment_get_page_size(text);
    const double value =
        gtk_adjustment_get_value(text) + lines * gtk_adjustment_get_step_increment(text);
    gtk_adjustment_set_value(text, std::clamp(value, gtk_adjustment_get_lower(text), last));
    return TRUE;
}

// The scrolled text draws no focus of its own: its ring is drawn over it, where the theme draws a
// focus ring for a box of that size.
gboolean drawFocusRing(GtkWidget* scrolled, cairo_t* cairo, gpointer /*unused*/) {
    if (gtk_widget_has_visible_focus(scrolled) != FALSE) {
        gtk_render_focus(gtk_widget_get_style_context(scrolled), cairo, 0, 0,
                         gtk_widget_get_allocated_width(scrolled),
                         gtk_widget_get_allocated_height(scrolled));
    }
    return FALSE;
}

// Only a text that scrolls is a Tab stop: there the arrow keys scroll it, and the focus shows.
void setFocusable(GtkWidget* scrolled, bool focusable) {
    gtk_widget_set_can_focus(scrolled, focusable ? TRUE : FALSE);
}

// The monitor the dialog stands on, or is to open on: its parent's, else the primary one.
GdkMonitor* monitorOf(GtkWidget* dialog) {
    GdkDisplay* display = gtk_widget_get_display(dialog);
    GtkWindow* parent = gtk_window_get_transient_for(GTK_WINDOW(dialog));
    for (GtkWidget* window : {dialog, parent != nullptr ? GTK_WIDGET(parent) : nullptr}) {
        if (window != nullptr && gtk_widget_get_window(window) != nullptr) {
            return gdk_display_get_monitor_at_window(display, gtk_widget_get_window(window));
        }
    }
    GdkMonitor* primary = gdk_display_get_primary_monitor(display);
    return primary != nullptr ? primary : gdk_display_get_monitor(display, 0);
}

int monitorHeight(GtkWidget* dialog) {
    GdkMonitor* monitor = monitorOf(dialog);
    if (monitor == nullptr) {
        return G_MAXINT / 2;
    }
    GdkRectangle area{};
    gdk_monitor_get_workarea(monitor, &area);
    return area.height;
}

// The text wraps at its width for the desktop's resolution; the pane shows it whole where it
// takes at most half the monitor's height, and scrolls it otherwise, instead of pushing the
// buttons off the screen. Laid out again whenever the resolution or the screen changes.
void layOutText(GtkWidget* dialog, GtkWidget* scrolled) {
    GtkWidget* label = gtk_bin_get_child(GTK_BIN(gtk_bin_get_child(GTK_BIN(scrolled))));
    const gint width = scaledPixels(kTextWidth, resolutionScale(gtk_widget_get_screen(scrolled)));
    gtk_widget_set_size_request(label, width, -1);
    gint wanted = 0;
    gtk_widget_get_preferred_height_for_width(label, width, &wanted, nullptr);
    const gint height = std::min(wanted, monitorHeight(dialog) / 2);
    gtk_widget_set_size_request(scrolled, -1, height);
    setFocusable(scrolled, wanted > height);
}

GtkWidget* scrolledText(const std::string& text) {
    GtkWidget* label = wrappedTextNew();
    gtk_widget_set_name(label, "ErrorText");
    gtk_label_set_text(GTK_LABEL(label), text.c_str());
    gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
    gtk_widget_set_halign(label, GTK_ALIGN_START);
    gtk_label_set_line_wrap_mode(
        GTK_LABEL(label), text.size() > kWordWrapLimit ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD_CHAR);
    gtk_label_set_xalign(GTK_LABEL(label), 0.0F);
    gtk_label_set_yalign(GTK_LABEL(label), 0.0F);

    GtkWidget* scrolled = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_widget_set_name(scrolled, "ErrorTextScroll");
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_NEVER,
                                   GTK_POLICY_AUTOMATIC);
    // A scroll bar that stays while there is more text: one that shows only while the text moves
    // hides that there is more.
    gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(scrolled), FALSE);
    gtk_container_add(GTK_CONTAINER(scrolled), label);  // within a viewport of its own
    gtk_viewport_set_shadow_type(GTK_VIEWPORT(gtk_bin_get_child(GTK_BIN(scrolled))),
                                 GTK_SHADOW_NONE);
    g_signal_connect(scrolled, "key-press-event", G_CALLBACK(scrollByArrowKey), nullptr);
    g_signal_connect_after(scrolled, "draw", G_CALLBACK(drawFocusRing), nullptr);
    return scrolled;
}

// Laid out again while it is open, the dialog stands centred on its monitor again, as it opened.
void layOutAgain(GtkWidget* dialog, GtkWidget* scrolled) {
    layOutText(dialog, scrolled);
    GdkMonitor* on = monitorOf(dialog);
    if (gtk_widget_get_mapped(dialog) == FALSE || on == nullptr) {
        return;
    }
    GdkRectangle monitor{};
    gdk_monitor_get_geometry(on, &monitor);
    GtkRequisition size{};
    gtk_widget_get_preferred_size(dialog, &size, nullptr);
    gtk_window_move(GTK_WINDOW(dialog), monitor.x + (monitor.width - size.width) / 2,
                    monitor.y + (monitor.height - size.height) / 2);
}

// An alert's description is what a screen reader reads out as the dialog opens: the reason,
// not only the title and the focused button.
void announceAsAlert(GtkWidget* dialog, const std::string& text) {
    AtkObject* accessible = gtk_widget_get_accessible(dialog);
    atk_object_set_role(accessible, ATK_ROLE_ALERT);
    atk_object_set_description(accessible, text.c_str());
}

// The message tells the user to press "OK", so the button reads "OK" in every locale: a label
// translated by the toolkit would rename it in many languages ("Valider", "Tamam"). It keeps the
// toolkit's access key for OK.
GtkWidget* okButton() {
    GtkWidget* ok = gtk_button_new_with_mnemonic("_OK");
    gtk_widget_set_name(ok, "OkButton");
    gtk_widget_set_can_default(ok, TRUE);
    return ok;
}

struct DialogParts {
    GtkWidget* dialog;
    GtkWidget* scrolledText;
};

DialogParts buildDialog(GtkWindow* parent, const std::string& title, const std::string& text) {
    GtkWidget* dialog = gtk_dialog_new();
    GtkWindow* window = GTK_WINDOW(dialog);
    gtk_window_set_title(window, title.c_str());
    gtk_window_set_modal(window, TRUE);
    gtk_window_set_transient_for(window, parent);
    gtk_window_set_position(window, GTK_WIN_POS_CENTER);
    gtk_window_set_keep_above(window, TRUE);
    gtk_window_set_resizable(window, FALSE);
    gtk_container_set_border_width(GTK_CONTAINER(dialog), kSpacing / 2);

    GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, kSpacing);
    gtk_container_set_border_width(GTK_CONTAINER(row), kSpacing / 2);
    // A desktop whose icon theme lacks the icon (and the toolkit's stand-in for a missing one)
    // gets none: the toolkit would stop the program rather than draw the error dialog.
    GtkWidget* icon = gtk_icon_theme_has_icon(gtk_icon_theme_get_default(), kErrorIcon) != FALSE
                          ? gtk_image_new_from_icon_name(kErrorIcon, GTK_ICON_SIZE_DIALOG)
                          : gtk_image_new();
    gtk_widget_set_valign(icon, GTK_ALIGN_START);
    // A screen reader names the icon by what it says, as the toolkit's stock icons were named.
    atk_object_set_name(gtk_widget_get_accessible(icon), "Error");
    gtk_box_pack_start(GTK_BOX(row), icon, FALSE, FALSE, 0);
    GtkWidget* scrolled = scrolledText(text);
    gtk_box_pack_start(GTK_BOX(row), scrolled, FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(gtk_dialog_get_content_area(GTK_DIALOG(dialog))), row, TRUE, TRUE,
                       0);

    GtkWidget* abort = gtk_button_new_with_label("Abort");
    gtk_widget_set_name(abort, "AbortButton");
    gtk_dialog_add_action_widget(GTK_DIALOG(dialog), abort, kAbortResponse);
    GtkWidget* ok = okButton();
    gtk_dialog_add_action_widget(GTK_DIALOG(dialog), ok, GTK_RESPONSE_OK);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
    gtk_widget_show_all(row);
    layOutText(dialog, scrolled);  // shown in the dialog, whose style gives the text its font
    gtk_widget_show(abort);
    gtk_widget_show(ok);
    gtk_widget_grab_focus(ok);  // Enter means OK, not the first button
    announceAsAlert(dialog, text);
    return {dialog, scrolled};
}

}  // namespace

ErrorAnswer runErrorDialog(GtkWindow* parent, const std::string& title, const std::string& text) {
    const DialogParts parts = buildDialog(parent, title, text);
    GtkWidget* dialog = parts.dialog;
    GtkWidget* scrolled = parts.scrolledText;
    gint response = GTK_RESPONSE_NONE;
    {
        const ScreenChanges changes(gtk_widget_get_screen(dialog),
                                    [dialog, scrolled] { layOutAgain(dialog, scrolled); });
        response = gtk_dialog_run(GTK_DIALOG(dialog));
    }
    gtk_widget_destroy(dialog);
    return response == kAbortResponse ? ErrorAnswer::Abort : ErrorAnswer::Ignore;
}

std::string errorDialogText(std::string_view message) {
    std::string text(message);
    if (text.empty() || text.back() != '.') {
        text += '.';
    }
    text += "\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.";
    return text;
}

}  // namespace forms
