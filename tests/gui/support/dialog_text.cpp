// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/gui/support/dialog_text.hpp"

#include "tests/gui/support/widgets.hpp"

namespace guitest {
namespace {

// A widget's area in the coordinates of its toplevel, as far as the toplevel shows it.
GdkRectangle inToplevel(GtkWidget* widget, GtkWidget* toplevel) {
    GtkAllocation allocation{};
    gtk_widget_get_allocation(widget, &allocation);
    GdkRectangle area{0, 0, allocation.width, allocation.height};
    gtk_widget_translate_coordinates(widget, toplevel, 0, 0, &area.x, &area.y);
    return area;
}

}  // namespace

ShownText shownText(GtkWidget* dialog) {
    ShownText shown;
    GtkWidget* label = findWidget(dialog, "ErrorText");
    GtkWidget* scrolled = findWidget(dialog, "ErrorTextScroll");
    if (label == nullptr || scrolled == nullptr) {
        return shown;
    }
    GtkAllocation frame{};
    gtk_widget_get_allocation(dialog, &frame);
    shown.dialogWidth = frame.width;
    GtkAdjustment* vertical = gtk_scrolled_window_get_vadjustment(GTK_SCROLLED_WINDOW(scrolled));
    shown.scrolls = gtk_adjustment_get_upper(vertical) > gtk_adjustment_get_page_size(vertical);

    // Where the label's text lies in the dialog: the label's place (scrolled along with its
    // viewport) and the text's offset in it.
    GtkAllocation labelArea{};
    gtk_widget_get_allocation(label, &labelArea);
    gint textX = 0;
    gint textY = 0;
    gtk_label_get_layout_offsets(GTK_LABEL(label), &textX, &textY);
    gint x = 0;
    gint y = 0;
    gtk_widget_translate_coordinates(label, dialog, textX - labelArea.x, textY - labelArea.y, &x,
                                     &y);
    const GdkRectangle viewport = inToplevel(gtk_bin_get_child(GTK_BIN(scrolled)), dialog);
    gint dialogX = 0;
    gint dialogY = 0;
    gdk_window_get_origin(gtk_widget_get_window(dialog), &dialogX, &dialogY);
    const GdkRectangle screen = screenArea();
    const GdkRectangle onScreen{-dialogX, -dialogY, screen.width, screen.height};

    PangoLayout* layout = gtk_label_get_layout(GTK_LABEL(label));
    shown.lines = pango_layout_get_line_count(layout);
    PangoLayoutIter* line = pango_layout_get_iter(layout);
    do {
        PangoRectangle extents{};
        pango_layout_iter_get_line_extents(line, nullptr, &extents);
        pango_extents_to_pixels(&extents, nullptr);
        const GdkRectangle drawn{x + extents.x, y + extents.y, extents.width, extents.height};
        if (contains(viewport, drawn) && contains(onScreen, drawn)) {
            ++shown.wholeLines;
        }
    } while (pango_layout_iter_next_line(line) != FALSE);
    pango_layout_iter_free(line);
    return shown;
}

int plainMessageDialogWidth(const std::string& text) {
    GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR,
                                               GTK_BUTTONS_NONE, nullptr);
    g_object_set(dialog, "text", text.c_str(), nullptr);
    gtk_dialog_add_buttons(GTK_DIALOG(dialog), "Abort", 1, "_OK", GTK_RESPONSE_OK, nullptr);
    // A window opens as large as it would naturally be, not as small as it could be.
    GtkRequisition size{};
    gtk_widget_get_preferred_size(dialog, nullptr, &size);
    gtk_widget_destroy(dialog);
    return size.width;
}

}  // namespace guitest
