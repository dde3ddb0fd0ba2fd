// SPDX-License-Identifier: GPL-3.0-or-later
// The window and its error dialog keep their left-to-right design in every locale, also where
// GTK's translation turns the toolkit's default direction to right-to-left (he_IL).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/gui/support/error_dialog_watch.hpp"
#include "tests/gui/support/events.hpp"
#include "tests/gui/support/form1_fixture.hpp"
#include "tests/gui/support/widgets.hpp"

namespace {

using guitest::allocationOf;
using guitest::Form1Test;

void collect(GtkWidget* widget, gpointer all) {
    static_cast<std::vector<GtkWidget*>*>(all)->push_back(widget);
    if (GTK_IS_CONTAINER(widget)) {
        gtk_container_forall(GTK_CONTAINER(widget), collect, all);
    }
}

// The widget and every widget within it, the containers' internal children included.
std::vector<GtkWidget*> widgetsOf(GtkWidget* root) {
    std::vector<GtkWidget*> all;
    collect(root, &all);
    return all;
}

std::string nameOf(GtkWidget* widget) {
    const gchar* id = gtk_buildable_get_name(GTK_BUILDABLE(widget));
    return id != nullptr ? id : gtk_widget_get_name(widget);
}

void expectLeftToRight(GtkWidget* root) {
    for (GtkWidget* widget : widgetsOf(root)) {
        EXPECT_EQ(gtk_widget_get_direction(widget), GTK_TEXT_DIR_LTR) << nameOf(widget);
    }
}

float xalignOf(GtkWidget* label) {
    return gtk_label_get_xalign(GTK_LABEL(label));
}

// Where the label's content begins: its CSS margin, border and padding lie between its
// allocation's left edge and its text.
int contentLeftOf(GtkWidget* label) {
    GtkStyleContext* style = gtk_widget_get_style_context(label);
    const GtkStateFlags state = gtk_style_context_get_state(style);
    GtkBorder margin{};
    GtkBorder border{};
    GtkBorder padding{};
    gtk_style_context_get_margin(style, state, &margin);
    gtk_style_context_get_border(style, state, &border);
    gtk_style_context_get_padding(style, state, &padding);
    return allocationOf(label).x + margin.left + border.left + padding.left;
}

// A label set to start at its left edge (xalign 0) draws its first line from there.
void expectTextStartsAtLeftEdge(GtkWidget* label) {
    SCOPED_TRACE(nameOf(label));
    ASSERT_EQ(xalignOf(label), 0.0F);
    gint textX = 0;
    gtk_label_get_layout_offsets(GTK_LABEL(label), &textX, nullptr);
    PangoRectangle ink{};
    PangoRectangle logical{};
    pango_layout_get_pixel_extents(gtk_label_get_layout(GTK_LABEL(label)), &ink, &logical);
    EXPECT_EQ(textX + logical.x, contentLeftOf(label));
}

class LeftToRight : public Form1Test {};

TEST_F(LeftToRight, EveryControlOfTheWindowLaysOutLeftToRight) {
    expectLeftToRight(GTK_WIDGET(form().window()));
}

// The box's caption begins after its indicator: left of it there is room for the indicator.
TEST_F(LeftToRight, IndicatorsStandLeftOfTheirCaptions) {
    for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"}) {
        SCOPED_TRACE(name);
        GtkWidget* box = control(name);
        const int indicator = guitest::indicatorSizeOf(box);
        const GtkAllocation boxArea = allocationOf(box);
        const GtkAllocation caption = allocationOf(gtk_bin_get_child(GTK_BIN(box)));
        EXPECT_GE(caption.x, boxArea.x + indicator);
        EXPECT_LE(caption.x + caption.width, boxArea.x + boxArea.width);
    }
}

// Results in every row, and every other text set to start at its label's left edge: each begins
// there. (A centred caption sits in the middle whatever the direction.)
TEST_F(LeftToRight, TextsStartAtTheirLabelsLeftEdges) {
    setText("Edit3", "3");
    setText("Edit4", "180");
    setText("Edit5", "20");
    for (const char* box : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"}) {
        gtk_toggle_button_set_active(form().checkBox(box), TRUE);
        gtk_button_clicked(GTK_BUTTON(control("Button1")));
    }
    guitest::processEvents();
    for (const char* result :
         {"Label13", "Label14", "Label15", "Label16", "Label17", "Label18", "Label19", "Label20"}) {
        expectTextStartsAtLeftEdge(control(result));
    }
    for (GtkWidget* widget : widgetsOf(GTK_WIDGET(form().window()))) {
        if (GTK_IS_LABEL(widget) && xalignOf(widget) == 0.0F) {
            expectTextStartsAtLeftEdge(widget);
        }
    }
}

// The icon left of the text, the text from its left edge, "OK" right of "Abort".
TEST_F(LeftToRight, ErrorDialogKeepsItsPlaces) {
    GtkAllocation icon{};
    GtkAllocation text{};
    const guitest::SeenDialog dialog = guitest::answerErrorDialog(
        [&] {
            setText("Edit1", "abc");
            gtk_button_clicked(GTK_BUTTON(control("Button1")));
        },
        guitest::DialogAnswer::ClickOk,
        [&](GtkWidget* shown) {
            expectLeftToRight(shown);
            icon = allocationOf(guitest::findWidgetOfType(shown, GTK_TYPE_IMAGE));
            text = allocationOf(guitest::findWidget(shown, "ErrorTextScroll"));
            expectTextStartsAtLeftEdge(guitest::findWidget(shown, "ErrorText"));
        });
    ASSERT_TRUE(dialog.shown);
    EXPECT_LE(icon.x + icon.width, text.x);
    EXPECT_LE(dialog.abortButton.x + dialog.abortButton.width, dialog.okButton.x);
}

}  // namespace
